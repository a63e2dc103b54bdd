// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class QColor;
class QImage;

// Turns a transparent ARGB ball picture into the 24-bit form the game keys
// out: nearly clear pixels become exactly the key colour, every other pixel
// is blended over the matte and never equals the key.
class CKeyedFlattener
{
public:
    static QImage Flatten(const QImage& layer, const QColor& matte);
};
