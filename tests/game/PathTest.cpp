// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/game/GameTest.h"

#include <utility>

namespace {

// Checks how Rules.FindPath and a mouse click look for a way for the selected ball across a 9 by 9
// board. Drawn boards go through Prepare, which fills the document and selects the ball; FindPath
// is then given just the target, so the start comes from the selection. Balls, targets and
// expected routes count rows and columns from 0, whereas the returned path counts from 1, so
// BoardPath takes 1 off both before a comparison. Path length, the choice among equally short
// routes and clicks for an enclosed ball are tested in turn.
std::vector<Cell> BoardPath(const std::vector<GridPoint>& path)
{
    std::vector<Cell> cells;
    for (const GridPoint& point : path)
        cells.emplace_back(point.Row - 1, point.Col - 1);
    return cells;
}

const Rows kOpenField = {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                         ". . . . . . . . .", ". . . . R . . . .", ". . . . . . . . .",
                         ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."};

struct DistanceCase
{
    const char* name;
    Rows board;
    Cell ball;
    Cell target;
    int steps; // -1: no path
};

class PathTest : public GameTest
{
protected:
    void Prepare(const Rows& board, Cell ball)
    {
        // The board has to be set first, because the ball to select must already stand on it.
        SetBoard(Doc, board);
        SelectBall(ball.first, ball.second);
    }
};

TEST_F(PathTest, FindsTheShortestPathOfFreeCells)
{
    // Steps run along rows and columns. From (4,4) to (0,8) it is 4 up and 4 right, 8 together;
    // the detour runs 8 right, 2 down and 8 back, 18. Reserved cells, drawn as +, can be crossed
    // and entered. In the two enclosed cases the diagonal neighbour is free and must not count as
    // a way out.
    const std::vector<DistanceCase> cases = {
        {"next door", kOpenField, {4, 4}, {4, 5}, 1},
        {"across the field", kOpenField, {4, 4}, {0, 8}, 8},
        {"detour around a wall of balls",
         {"R . . . . . . . .", "G G G G G G G G .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         {0, 0},
         {2, 0},
         18},
        {"through a reserved cell",
         {". . . . R . . . .", "G G G G + G G G G", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         {0, 4},
         {2, 4},
         2},
        {"onto a reserved cell",
         {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . R . + . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         {4, 4},
         {4, 6},
         2},
        {"a wall of balls across the field",
         {". . . . R . . . .", "G G G G B G G G G", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         {0, 4},
         {2, 4},
         -1},
        {"an enclosed ball",
         {"R G . . . . . . .", "G . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         {0, 0},
         {8, 8},
         -1},
        {"an enclosed target",
         {"R . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . B", ". . . . . . . B ."},
         {0, 0},
         {8, 8},
         -1},
    };
    for (const DistanceCase& row : cases) {
        SCOPED_TRACE(row.name);
        Prepare(row.board, row.ball);
        std::vector<GridPoint> path;
        const bool found = Rules.FindPath({row.target.first, row.target.second}, &path);
        EXPECT_EQ(found, row.steps >= 0);
        // With nullptr FindPath just answers whether a way exists, and that answer must match the
        // one given along with a path.
        EXPECT_EQ(Rules.FindPath({row.target.first, row.target.second}, nullptr), found);
        if (!found)
            continue;
        // The path holds the ball's own cell as well as the target, so 8 steps make 9 points. The
        // assertion also keeps front() and back() below from running on an empty path.
        ASSERT_EQ(static_cast<int>(path.size()), row.steps + 1);
        EXPECT_EQ(BoardPath(path).front(), row.ball);
        EXPECT_EQ(BoardPath(path).back(), row.target);
        // The right length and ends would not reveal a jump. Row and column distances that add up
        // to 1 rule out diagonal steps and standing still.
        for (size_t i = 1; i < path.size(); ++i)
            EXPECT_EQ(std::abs(path[i].Row - path[i - 1].Row) + std::abs(path[i].Col - path[i - 1].Col), 1);
    }
}

struct RouteCase
{
    const char* name;
    Rows board;
    Cell ball;
    Cell target;
    std::vector<Cell> route;
};

// Length cannot decide here, so the expected route shows which neighbour of the target wins. To
// (5,5) both (4,5) above and (5,4) on the left would do, and left wins; around the obstacle (5,4)
// below beats (3,4) above. A changed search order in FindPath breaks this test even while the
// lengths stay right.
TEST_F(PathTest, EquallyShortRoutesFollowTheBacktrackingOrder)
{
    const std::vector<RouteCase> cases = {
        {"diagonal down-right: the cell left of the target first",
         kOpenField,
         {4, 4},
         {5, 5},
         {{4, 4}, {5, 4}, {5, 5}}},
        {"diagonal up-left: below the target before right of it", kOpenField, {4, 4}, {3, 3}, {{4, 4}, {4, 3}, {3, 3}}},
        {"diagonal up-right: left of the target before below it", kOpenField, {4, 4}, {3, 5}, {{4, 4}, {3, 4}, {3, 5}}},
        {"around an obstacle: below it",
         {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . R G . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         {4, 2},
         {4, 4},
         {{4, 2}, {5, 2}, {5, 3}, {5, 4}, {4, 4}}},
    };
    for (const RouteCase& row : cases) {
        SCOPED_TRACE(row.name);
        Prepare(row.board, row.ball);
        std::vector<GridPoint> path;
        ASSERT_TRUE(Rules.FindPath({row.target.first, row.target.second}, &path));
        EXPECT_EQ(BoardPath(path), row.route);
    }
}

TEST_F(PathTest, AnEnclosedBallStaysSelectedAndNothingHappens)
{
    const Rows board = {"R G . . . . . . .", "G . . . . . . . .", ". . . . . . . . .",
                        ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                        ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . +"};
    Prepare(board, {0, 0});
    // The targets are a reserved cell, the diagonal neighbour and a free cell in the middle. The
    // ball is selected once before the loop, so each later click relies on the selection having
    // survived the one before.
    for (const Cell& target : {Cell{8, 8}, Cell{1, 1}, Cell{4, 4}}) {
        Rules.OnLButtonDown({target.first, target.second});
        EXPECT_EQ(BoardRows(Doc), board);
        EXPECT_TRUE(Doc.Selected);
        EXPECT_FALSE(Doc.IsModified());
        EXPECT_EQ(Recorder.Take(), std::vector<std::string>{});
    }
}

} // namespace
