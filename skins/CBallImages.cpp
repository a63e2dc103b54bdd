// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "skins/CBallImages.h"

#include "skins/BallPicture.h"
#include "skins/SkinPicture.h"

#include <QSize>
#include <QString>

// Fills the table of ball pictures for one skin by finding each picture's file name and built-in
// id, loading it and keying it. Load replaces every entry, even with a null image, so nothing of
// an earlier skin remains.
void CBallImages::Load(const QString& skinFolder, qreal ratio)
{
    const QSize ballSize(BallImage::Size, BallImage::Size);
    for (int colour = 0; colour < kColorCount; ++colour) {
        for (int index = 0; index < BallImage::Count; ++index) {
            Images[colour][index] = MakeBallPicture(
                LoadSkinPicture(skinFolder, BallFileName(colour, index), BallBitmapId(colour, index), ratio, ballSize));
        }
    }
}

const QImage& CBallImages::Image(int colour, int index) const
{
    // The reference stays valid as long as this object, but the next Load changes the picture
    // behind it.
    return Images.at(colour).at(index);
}
