// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class QIcon;
class QImage;
class QString;

// The device pixels per point that pictures are loaded for: the highest
// ratio among the screens, as a picture shrinks more gracefully on a plain
// screen than it grows on a sharp one; 1 in a program without a screen.
double ScreenPixelRatio();

// Built-in pictures, found by their numeric ids. A missing id gives a null
// image or an empty icon. On a screen of more than one device pixel per
// point, a picture drawn at twice the size ("<id>@2x.png") is taken when
// there is one; it carries a device pixel ratio of 2, so it is drawn at the
// size of the plain one.
QImage LoadBitmap(int id);
// The same lookup in `folder` for a screen of `devicePixelRatio`.
QImage LoadBitmapFrom(const QString& folder, int id, double devicePixelRatio);
// Every size of the icon that the resources hold.
QIcon LoadIcon(int id);
