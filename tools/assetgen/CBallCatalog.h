// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "resources/ResourceIds.h"
#include "skins/BallImageIds.h"

#include <QColor>
#include <QString>

// The seven ball colours, the twelve images of each colour, their built-in
// bitmap ids and the file names a skin folder gives them.
class CBallCatalog
{
public:
    // The game's own numbers, under the names the tools use.
    static constexpr int ColourCount = kColorCount;
    static constexpr int ImageCount = BallImage::Count;

    static constexpr int RestImage = BallImage::Resting;
    static constexpr int FirstBounceImage = BallImage::FirstBounce;
    static constexpr int LastBounceImage = BallImage::TopOfBounce;
    static constexpr int FirstRemovalImage = BallImage::FirstRemoval;
    static constexpr int LastRemovalImage = BallImage::LastRemoval;
    static constexpr int PreviewImage = BallImage::Preview;

    static constexpr int ImageSize = BallImage::Size;
    // Pixels of exactly this colour let the free cell show through.
    static constexpr QRgb TransparentKey = kTransparentKey;

    static int BitmapId(int colour, int image);
    // "Red", "Green", .. "Turqu"
    static QString Stem(int colour);
    // "Red1.bmp" .. "Red6.bmp", "Red_remove1.bmp" .. "Red_remove5.bmp", "Red_preview.bmp"
    static QString SkinFileName(int colour, int image);
};
