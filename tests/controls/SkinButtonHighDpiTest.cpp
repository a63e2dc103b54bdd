// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

// Runs on a screen of two device pixels per point (QT_SCALE_FACTOR=2).
#include "controls/CSkinButton.h"

#include "framework/ImageResources.h"
#include "resources/ResourceIds.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

TEST(SkinButtonHighDpi, DoubledPicturesKeepTheButtonsSizeAndShowEveryPixel)
{
    const QImage normal = LoadBitmap(BitmapId::OkNormal).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(normal.devicePixelRatio(), 2.0);
    CSkinButton button;
    button.SetBitmaps(BitmapId::OkNormal, BitmapId::OkPushed, BitmapId::OkPushed, BitmapId::OkNormal, BitmapId::OkMask,
                      0, 1, 1);
    // The size and the shape are in points, as at one pixel per point.
    EXPECT_EQ(button.size(), QSize(75, 30));
    EXPECT_FALSE(button.Shape().isEmpty());
    EXPECT_TRUE(QRect(0, 0, 75, 30).contains(button.Shape().boundingRect()));
    const QImage shown = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(150, 60));
    // Where the mask lets it through, inside the edge, the picture shows
    // pixel for pixel.
    const QImage mask = LoadBitmap(BitmapId::OkMask).convertToFormat(QImage::Format_RGB32);
    int compared = 0;
    int differing = 0;
    for (int y = 4; y < 56; ++y)
        for (int x = 4; x < 146; ++x)
            if ((mask.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                ++compared;
                differing += shown.pixel(x, y) != normal.pixel(x, y);
            }
    EXPECT_GT(compared, 500);
    EXPECT_EQ(differing, 0);
}
