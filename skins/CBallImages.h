// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "skins/BallImageIds.h"

#include <QImage>

#include <array>

class QString;

// The 7 × 12 ball pictures of one skin, each 50 × 50 points in premultiplied
// ARGB with the key colour (red 206, green 199, blue 206) made transparent,
// so a ball is drawn with a painter straight over the free-cell picture.
class CBallImages
{
public:
    // Every picture from the skin folder where its file loads, otherwise the
    // built-in picture of the same role, for a screen of `ratio` device pixels
    // per point: above one, a picture at twice the size comes first.
    void Load(const QString& skinFolder, qreal ratio);

    // 0 <= colour < 7, 0 <= index < 12; a null image until loaded, and for a
    // built-in picture that the resources lack.
    const QImage& Image(int colour, int index) const;

private:
    std::array<std::array<QImage, BallImage::Count>, kColorCount> Images;
};
