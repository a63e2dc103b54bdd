#pragma once

class QImage;

// The toolbar strip: six 16 x 15 pictures in the classic 16-colour palette
// on button grey, drawn pixel by pixel.
class CToolbarArt
{
public:
    static QImage Strip();
};
