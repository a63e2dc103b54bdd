// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/ExactAlpha.h"

#include <QImage>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A premultiplied channel p of alpha a comes back as p * 255 / a rounded
// half up; the rows whose quotient ends in exactly one half are the ones an
// approximate reciprocal tips either way.
TEST(ExactAlphaTest, StraightRoundsHalfUpExactly)
{
    struct Row
    {
        const char* name;
        QRgb premultiplied;
        QRgb straight;
    };
    // The halves sit on both odd and even neighbours, 42.5 and 76.5 as well as 127.5, so rounding
    // halves to even would fail on 42.5 and 76.5 going down.
    const std::vector<Row> rows = {
        {"1 of alpha 2: 127.5", qRgba(1, 0, 2, 2), qRgba(128, 0, 255, 2)},
        {"1 of alpha 6: 42.5", qRgba(1, 1, 1, 6), qRgba(43, 43, 43, 6)},
        {"127 of alpha 254: 127.5", qRgba(127, 0, 0, 254), qRgba(128, 0, 0, 254)},
        {"3 of alpha 10: 76.5", qRgba(0, 3, 0, 10), qRgba(0, 77, 0, 10)},
        {"1 of alpha 3: 85, no rounding", qRgba(1, 2, 3, 3), qRgba(85, 170, 255, 3)},
        {"2 of alpha 7: 72.86, to the nearest", qRgba(2, 2, 2, 7), qRgba(73, 73, 73, 7)},
        {"opaque stays", qRgba(12, 200, 255, 255), qRgba(12, 200, 255, 255)},
        {"transparent is black", qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ExactAlpha::Straight(row.premultiplied), row.straight);
    }
}

// Checks the red channel for all valid pairs. A premultiplied channel can't exceed its alpha, so
// the inner loop stops there, and alpha 0 is left out because the rule divides by it.
TEST(ExactAlphaTest, EveryChannelOfEveryAlphaIsTheNearestWithHalvesUp)
{
    for (int alpha = 1; alpha <= 255; ++alpha)
        for (int channel = 0; channel <= alpha; ++channel) {
            // Twice the quotient, rounded down, then halved up: the exact rule.
            const int expected = (2 * channel * 255 / alpha + 1) / 2;
            // For 3 of alpha 10, twice the quotient is 153 and (153 + 1) / 2 gives 77; for 2 of
            // alpha 7 it is 145, giving 73. ASSERT stops at the first wrong pair instead of
            // printing thousands.
            ASSERT_EQ(qRed(ExactAlpha::Straight(qRgba(channel, 0, 0, alpha))), expected)
                << channel << " of alpha " << alpha;
        }
}

TEST(ExactAlphaTest, OverLaysThePixelOnTheMatte)
{
    struct Row
    {
        const char* name;
        QRgb premultiplied;
        QRgb matte;
        QRgb laid;
    };
    // The expected channel is the premultiplied one plus matte * (255 - alpha) / 255. Over white
    // at alpha 128 the matte adds 127, so red is 64 + 127 = 191; over grey at alpha 85 it adds 90
    // * 170 / 255 = 60. No row needs rounding.
    const std::vector<Row> rows = {
        {"transparent shows the matte", qRgba(0, 0, 0, 0), qRgb(10, 20, 30), qRgb(10, 20, 30)},
        {"opaque hides it", qRgba(200, 100, 0, 255), qRgb(10, 20, 30), qRgb(200, 100, 0)},
        {"half red over white", qRgba(64, 0, 0, 128), qRgb(255, 255, 255), qRgb(191, 127, 127)},
        {"a third over grey", qRgba(85, 85, 0, 85), qRgb(90, 90, 90), qRgb(145, 145, 60)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ExactAlpha::Over(row.premultiplied, row.matte), row.laid);
    }
}

TEST(ExactAlphaTest, APictureComesBackPixelByPixel)
{
    // setPixel stores the value as given in this format, so the channels must already be
    // premultiplied.
    QImage picture(2, 1, QImage::Format_ARGB32_Premultiplied);
    picture.setPixel(0, 0, qRgba(1, 0, 2, 2));
    picture.setPixel(1, 0, qRgba(127, 0, 0, 254));
    const QImage straight = ExactAlpha::Straight(picture);
    // The format matters as much as the pixels: Qt would read straight values wrongly if the image
    // were still marked premultiplied.
    EXPECT_EQ(straight.format(), QImage::Format_ARGB32);
    EXPECT_EQ(straight.pixel(0, 0), qRgba(128, 0, 255, 2));
    EXPECT_EQ(straight.pixel(1, 0), qRgba(128, 0, 0, 254));
    EXPECT_EQ(ExactAlpha::Premultiplied(straight).format(), QImage::Format_ARGB32_Premultiplied);
}

} // namespace
