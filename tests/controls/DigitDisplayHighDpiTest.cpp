// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

// Runs on a screen of two device pixels per point (QT_SCALE_FACTOR=2).
#include "controls/CDigitDisplay.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const QRgb kLit = qRgb(0, 255, 0);
const QRgb kUnlit = qRgb(0, 85, 0);
const QRgb kBack = qRgb(0, 0, 0);

QImage Painted(const QString& text, const QSize& size)
{
    CDigitDisplay display;
    display.resize(size);
    display.ShowLevelBar(false);
    display.SetColors(kLit, kBack);
    display.SetText(text);
    return display.grab().toImage();
}

} // namespace

TEST(DigitDisplayHighDpi, SegmentsAreDrawnAtFullResolutionWithSharpEdges)
{
    struct Row
    {
        std::string name;
        QSize size;
        int t; // segment thickness in points
    };
    const std::vector<Row> rows = {{"score", {180, 40}, 2}, {"time", {250, 30}, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Segments a, b and c lit, the rest dim.
        const QImage picture = Painted(QStringLiteral("7"), row.size);
        ASSERT_EQ(picture.size(), row.size * 2);
        // Only the three colours: no edge is blurred by scaling.
        std::set<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                colours.insert(picture.pixel(x, y) | 0xff000000);
        EXPECT_EQ(colours, (std::set<QRgb>{kLit, kUnlit, kBack}));
        // Down the middle of the top segment, t points wide around y = t:
        // lit for exactly 2t device pixels, background right above and below.
        const int x = 2 * 6 * row.t;
        const int top = 2 * (row.t - row.t / 2);
        EXPECT_EQ(picture.pixel(x, top - 1) | 0xff000000, kBack);
        for (int y = top; y < top + 2 * row.t; ++y)
            EXPECT_EQ(picture.pixel(x, y) | 0xff000000, kLit) << y;
        EXPECT_EQ(picture.pixel(x, top + 2 * row.t) | 0xff000000, kBack);
    }
}

TEST(DigitDisplayHighDpi, RoundEndsAreShapedAtFullResolution)
{
    // At one pixel per point a pen two pixels wide has no room for a round
    // end; at two it has, so the picture is not the small one doubled.
    const QImage picture = Painted(QStringLiteral("1"), {180, 40});
    const QImage halved = picture.scaled(picture.size() / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage doubled = halved.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_NE(picture.convertToFormat(QImage::Format_RGB32), doubled.convertToFormat(QImage::Format_RGB32));
}
