// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

// Runs on screens of fractional device pixels per point (QT_SCALE_FACTOR
// 1.25 and 1.5, one run each).
#include "view/CZuvaltrinView.h"

#include "tests/support/ViewHarness.h"

#include <QImage>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The lengths of the runs of black (the gaps' colour) along `line`, and of
// the runs between them.
struct Runs
{
    std::vector<int> Gaps;
    std::vector<int> Cells;
};

// Stores a run whenever the pixels change between black and any other colour, and the last run
// after the loop. Two grey pixels, one black and one grey give Cells {2, 1} and Gaps {1}. An empty
// line gives one cell run of length 0.
Runs RunsAlong(const std::vector<QRgb>& line)
{
    Runs runs;
    int length = 0;
    bool inGap = false;
    for (const QRgb pixel : line) {
        const bool gap = pixel == qRgb(0, 0, 0);
        // The check of the length keeps a line that begins in black from yielding an empty cell
        // run first.
        if (gap != inGap && length > 0) {
            (inGap ? runs.Gaps : runs.Cells).push_back(length);
            length = 0;
        }
        inGap = gap;
        ++length;
    }
    (inGap ? runs.Gaps : runs.Cells).push_back(length);
    return runs;
}

class ViewGridLinesTest : public testing::Test, protected ViewHarness
{
};

TEST_F(ViewGridLinesTest, EveryGridLineAndEveryCellHasTheSameWidthInDevicePixels)
{
    view.RepaintAll();
    // RGB32 pixels read as opaque, so black ones compare equal to qRgb(0, 0, 0) in RunsAlong.
    const QImage surface = view.Surface().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = surface.devicePixelRatio();
    // At a whole ratio the widths would come out even without any care for rounding, and the test
    // would prove nothing.
    ASSERT_NE(ratio, qRound(ratio)) << "a fractional scale";
    const QRectF first = view.CellArea({0, 0});
    const QRectF last = view.CellArea({8, 8});
    // The line runs from the first cell's outer edge to the last cell's, leaving out the board's
    // border: 9 cells with 8 gaps between them.
    const int left = qRound(first.left() * ratio);
    const int top = qRound(first.top() * ratio);
    const int right = qRound(last.right() * ratio);
    const int bottom = qRound(last.bottom() * ratio);
    // Across through the middle of the fifth row, and down the fifth column.
    const int middleY = qRound(view.CellArea({4, 0}).center().y() * ratio);
    const int middleX = qRound(view.CellArea({0, 4}).center().x() * ratio);
    std::vector<QRgb> across;
    for (int x = left; x < right; ++x)
        across.push_back(surface.pixel(x, middleY));
    std::vector<QRgb> down;
    for (int y = top; y < bottom; ++y)
        down.push_back(surface.pixel(middleX, y));
    for (const auto& [name, line] : {std::pair{"across", across}, std::pair{"down", down}}) {
        SCOPED_TRACE(name);
        const Runs runs = RunsAlong(line);
        ASSERT_EQ(runs.Gaps.size(), 8u);
        ASSERT_EQ(runs.Cells.size(), 9u);
        EXPECT_EQ(std::set<int>(runs.Gaps.begin(), runs.Gaps.end()).size(), 1u) << "lines of one width";
        EXPECT_EQ(std::set<int>(runs.Cells.begin(), runs.Cells.end()).size(), 1u) << "cells of one width";
        EXPECT_GE(runs.Gaps.front(), 1);
        // At ratio 1.25 a cell would be 62.5 pixels wide, so 62 and 63 both pass; at 1.5 it is 75.
        EXPECT_NEAR(runs.Cells.front(), 50 * ratio, 1) << "a cell keeps its size in points";
    }
}

TEST_F(ViewGridLinesTest, AClickFindsTheCellItLandsOn)
{
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            const QRect cell = view.CellArea({row, col}).toRect();
            EXPECT_EQ(view.HitTest(cell.center()), (BoardPoint{row, col}));
        }
    // `gap` holds the first cell's area; its right edge rounded up is the first whole point beyond
    // that cell.
    const QRectF gap = view.CellArea({0, 0});
    EXPECT_EQ(view.HitTest(QPoint(qCeil(gap.right()) + 0, qRound(gap.center().y()))), std::nullopt)
        << "the gap after the first cell";
}

} // namespace
