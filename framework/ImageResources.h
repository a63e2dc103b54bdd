#pragma once

class QIcon;
class QImage;

// Built-in pictures, found by their numeric ids. A missing id gives a null
// image or an empty icon.
QImage LoadBitmap(int id);
// Every size of the icon that the resources hold.
QIcon LoadIcon(int id);
