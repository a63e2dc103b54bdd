// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "controls/CDigitDisplay.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Paints a digit display off screen and compares its cell layout, segment sizes, colours and
// pixels with numbers worked out by hand. Layout and sizes are checked through static functions
// that need no painting. The pixel tests build a PaintedDisplay, which applies the settings, takes
// one grab and keeps the image for later reads. Their pixel positions hold for a given widget
// height, because the height decides the segment thickness t and length L: 30 gives 1 and 10, 40
// gives 2 and 14.
const QRgb kLit = qRgb(0, 255, 0);
// A third of kLit: 255 / 3 = 85. It must change together with kLit, since the display works out
// this colour itself.
const QRgb kUnlit = qRgb(0, 85, 0);
const QRgb kBack = qRgb(0, 0, 0);

// A display of the given size with the board's colours, painted once.
struct PaintedDisplay
{
    // The settings come before the grab because the first paint fixes the segment sizes; a later
    // resize would not change them.
    PaintedDisplay(const QString& text, int width, int height, bool levelBar = false)
    {
        display.resize(width, height);
        display.ShowLevelBar(levelBar);
        display.SetColors(kLit, kBack);
        display.SetText(text);
        picture = display.grab().toImage();
    }

    QRgb Pixel(int x, int y) const { return picture.pixel(x, y); }
    int CountPixels(QRgb color) const
    {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += Pixel(x, y) == color;
        return count;
    }

    CDigitDisplay display;
    QImage picture;
};

// Midpoints of segments a..g of the cell at x0.
std::vector<QPoint> SegmentMidpoints(int x0, int t, int L)
{
    // For x0 0, t 1, L 10 this gives a (6,1), b (11,7), c (11,18), d (6,24), e (1,18), f (1,7) and
    // g (6,13). The order matters: index 0 is segment a and index 6 is g.
    return {{x0 + (2 * t + L) / 2, t},         {x0 + t + L, (L + 4 * t) / 2},
            {x0 + t + L, (3 * L + 7 * t) / 2}, {x0 + (2 * t + L) / 2, 2 * L + 4 * t},
            {x0 + t, (3 * L + 7 * t) / 2},     {x0 + t, (L + 4 * t) / 2},
            {x0 + (2 * t + L) / 2, L + 3 * t}};
}

} // namespace

TEST(CDigitDisplay, LaysOutCellsByTheColonRules)
{
    struct Row
    {
        std::string name;
        QString text;
        int t;
        int L;
        std::vector<int> origins;
    };
    // Neighbouring cells are L + 4t apart, so 22 for t 2, L 14 and 14 for t 1, L 10. Next to a
    // colon, on either side, the step in these rows shrinks to 11: in "  0:00:05" the third cell
    // starts at 28, the colon at 39 and the digit after it at 50.
    const std::vector<Row> rows = {
        {"score", QStringLiteral("     0"), 2, 14, {0, 22, 44, 66, 88, 110}},
        {"time", QStringLiteral("  0:00:05"), 1, 10, {0, 14, 28, 39, 50, 64, 75, 86, 100}},
        {"two colons", QStringLiteral("1::2"), 1, 10, {0, 11, 22, 33}},
        {"leading colon", QStringLiteral(":5"), 1, 10, {0, 11}},
        {"point is as wide as a digit", QStringLiteral("1.5"), 2, 14, {0, 22, 44}},
        {"empty", QString(), 2, 14, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CDigitDisplay::CellOrigins(row.text, row.t, row.L), row.origins);
    }
}

TEST(CDigitDisplay, SegmentSizesFollowTheHeight)
{
    struct Row
    {
        std::string name;
        int height;
        bool levelBar;
        int t;
        int L;
    };
    // Between 33 and 34 the thickness steps up while the length stays 11. A height of zero still
    // gives 1 and 1, so neither size drops to nothing.
    const std::vector<Row> rows = {
        {"score height", 40, false, 2, 14},    {"time height", 30, false, 1, 10},
        {"33 keeps t at 1", 33, false, 1, 11}, {"34 gives t 2", 34, false, 2, 11},
        {"5 gives L 1", 5, false, 1, 1},       {"6 gives L 2", 6, false, 1, 2},
        {"zero height", 0, false, 1, 1},       {"level bar takes 8", 40, true, 1, 11},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CDigitDisplay::SegmentSizes sizes = CDigitDisplay::SizesForHeight(row.height, row.levelBar, 10);
        EXPECT_EQ(sizes.Thickness, row.t);
        EXPECT_EQ(sizes.Length, row.L);
    }
}

TEST(CDigitDisplay, FirstPaintFixesTheSizesForGood)
{
    struct Row
    {
        std::string name;
        bool levelBar;
        int t;
        int L;
    };
    for (const Row& row : std::vector<Row>{{"bar off", false, 2, 14}, {"bar left on", true, 1, 11}}) {
        SCOPED_TRACE(row.name);
        PaintedDisplay painted(QStringLiteral("     0"), 180, 40, row.levelBar);
        ASSERT_TRUE(painted.display.GeometryValid());
        // At height 30 without the bar, fresh sizes would be t 1, L 10. The second grab paints
        // again, so keeping 2 and 14 shows that the first sizes are held.
        painted.display.resize(250, 30);
        (void)painted.display.grab();
        EXPECT_EQ(painted.display.SegmentThickness(), row.t);
        EXPECT_EQ(painted.display.SegmentLength(), row.L);
        // The sixth cell starts five steps of L + 4t in: 5 * (14 + 8) = 110, or 5 * (11 + 4) = 75
        // with the bar.
        EXPECT_EQ(painted.display.CellOrigins().back(), row.levelBar ? 5 * 15 : 110);
    }
}

TEST(CDigitDisplay, UnlitColourIsTheLitColourDividedByThree)
{
    CDigitDisplay display;
    // The division is done per channel: 100 gives 33, 255 gives 85 and 7 gives 2.
    display.SetColors(qRgb(100, 255, 7), kBack);
    EXPECT_EQ(display.UnlitColor(), qRgb(33, 85, 2));
}

TEST(CDigitDisplay, CharactersLightTheirSegmentsOverADimEight)
{
    struct Row
    {
        char character;
        std::string segments; // lit ones among "abcdefg"
    };
    const std::vector<Row> rows = {
        {'0', "abcdef"}, {'1', "bc"},     {'2', "abdeg"}, {'3', "abcdg"},   {'4', "bcfg"},
        {'5', "acdfg"},  {'6', "acdefg"}, {'7', "abc"},   {'8', "abcdefg"}, {'9', "abcdfg"},
        {'-', "g"},      {' ', ""},       {'x', ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(1, row.character));
        PaintedDisplay painted(QString(QLatin1Char(row.character)), 30, 30);
        // Height 30 gives t 1 and L 10, so these arguments have to follow if the widget's size is
        // changed.
        const std::vector<QPoint> midpoints = SegmentMidpoints(0, 1, 10);
        for (int s = 0; s < 7; ++s) {
            // s counts in the order of SegmentMidpoints, so 'a' + s names the segment whose
            // midpoint is read. For '1', s 1 and 2 are lit and the other five must be dim.
            const bool lit = row.segments.find(char('a' + s)) != std::string::npos;
            SCOPED_TRACE(std::string("segment ") + char('a' + s));
            EXPECT_EQ(painted.Pixel(midpoints[s].x(), midpoints[s].y()), lit ? kLit : kUnlit);
        }
    }
}

TEST(CDigitDisplay, UnknownCharacterShowsOnlyTheDimEight)
{
    PaintedDisplay painted(QStringLiteral("?"), 30, 30);
    EXPECT_EQ(painted.CountPixels(kLit), 0);
    EXPECT_GT(painted.CountPixels(kUnlit), 0);
}

TEST(CDigitDisplay, ColonHasNoUnlitPattern)
{
    // t 1, L 10: the strokes run from x 4 to 6 (end left out) at y 10 and 21.
    PaintedDisplay painted(QStringLiteral(":"), 30, 30);
    EXPECT_EQ(painted.CountPixels(kUnlit), 0);
    // Two rows of three pixels, x 4 to 6.
    EXPECT_EQ(painted.CountPixels(kLit), 6);
    for (const QPoint p : {QPoint(4, 10), QPoint(6, 10), QPoint(4, 21), QPoint(6, 21)})
        EXPECT_EQ(painted.Pixel(p.x(), p.y()), kLit) << p.x() << "," << p.y();
    EXPECT_EQ(painted.Pixel(7, 10), kBack);
}

TEST(CDigitDisplay, PointIsAShortStrokeOnTheBottomLine)
{
    // t 1, L 10: from x 2 up to x 5 (L / 2, left out) at y 24.
    PaintedDisplay painted(QStringLiteral("."), 30, 30);
    EXPECT_EQ(painted.CountPixels(kLit), 3);
    EXPECT_EQ(painted.Pixel(2, 24), kLit);
    EXPECT_EQ(painted.Pixel(4, 24), kLit);
    // Segment d of the dim eight lies on the same line, so past the point's stroke the unlit
    // colour shows instead of the background.
    EXPECT_EQ(painted.Pixel(5, 24), kUnlit);
}

TEST(CDigitDisplay, OnePixelLineLeavesOutItsEndPoint)
{
    // Segment a of a '7' runs from (2, 1) to (10, 1), b from (11, 2) to (11, 12).
    PaintedDisplay painted(QStringLiteral("7"), 30, 30);
    EXPECT_EQ(painted.Pixel(2, 1), kLit);
    EXPECT_EQ(painted.Pixel(9, 1), kLit);
    // Neither a nor b covers this pixel, which leaves a gap at the corner.
    EXPECT_EQ(painted.Pixel(10, 1), kBack);
    EXPECT_EQ(painted.Pixel(11, 2), kLit);
    EXPECT_EQ(painted.Pixel(11, 11), kLit);
    EXPECT_EQ(painted.Pixel(11, 12), kBack);
}

TEST(CDigitDisplay, WideSegmentsAreThickAndCentred)
{
    // t 2: segment a of '7' from (4, 2) to (14, 2) covers two rows.
    PaintedDisplay painted(QStringLiteral("7"), 40, 40);
    // Column 9 is the middle of segment a, (2 * 2 + 14) / 2, and y below 6 stays clear of segment
    // g at y 20, so the count is the thickness of a alone.
    int rows = 0;
    for (int y = 0; y < 6; ++y)
        rows += painted.Pixel(9, y) == kLit;
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(painted.Pixel(9, 2), kLit);
}

TEST(CDigitDisplay, EmptyTextLeavesOnlyTheBackground)
{
    PaintedDisplay painted(QString(), 40, 40);
    // With no cells there is no dim eight either, so the full 1600 pixels stay background.
    EXPECT_EQ(painted.CountPixels(kBack), 40 * 40);
}
