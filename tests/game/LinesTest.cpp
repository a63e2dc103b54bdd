// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/game/GameTest.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// One board before and after a removal. Zero points means that no line was found and the board
// must stay as it was.
struct LineCase
{
    const char* name;
    Rows before;
    Rows after;
    int points;
};

// Adds nothing to GameTest. Boards are given as text, with a letter for a ball, + for a reserved
// cell and a dot for a free one.
class LinesTest : public GameTest
{
};

// The expected points follow from the number n of balls removed together, as n * (n - 4): 5 give
// 5, 6 give 12, 7 give 21, 8 give 32 and 9 give 45. Two separate runs of five count as ten balls
// and give 60, not 5 + 5, even if their colours differ. A ball shared by two runs counts once.
TEST_F(LinesTest, RemovesRunsOfFiveOrMoreAndScoresThemTogether)
{
    const std::vector<LineCase> cases = {
        {"five across",
         {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". G R R R R R G .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". G . . . . . G .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         5},
        {"six down",
         {". . . . . . . . .", ". . . . B . . . .", ". . . . B . . . .", ". . . . B . . . .", ". . . . B . . . .",
          ". . . . B . . . .", ". . . . B . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         12},
        {"seven along a diagonal",
         {"Y . . . . . . . .", ". Y . . . . . . .", ". . Y . . . . . .", ". . . Y . . . . .", ". . . . Y . . . .",
          ". . . . . Y . . .", ". . . . . . Y . .", ". . . . . . . . .", ". . . . . . . . ."},
         {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         21},
        {"eight along the other diagonal into the corner",
         {". . . . . . . . .", ". . . . . . . V .", ". . . . . . V . .", ". . . . . V . . .", ". . . . V . . . .",
          ". . . V . . . . .", ". . V . . . . . .", ". V . . . . . . .", "V . . . . . . . ."},
         {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         32},
        {"a cross of two runs sharing a ball",
         {". . . . . . . . .", ". . . . . . . . .", ". . . . T . . . .", ". . . . T . . . .", ". . T T T T T . .",
          ". . . . T . . . .", ". . . . T . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         45},
        {"two separate runs",
         {"N N N N N . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . G G G G G"},
         {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         60},
        {"runs along the wall ring",
         {". . . . R R R R R", ". . . . . . . . B", ". . . . . . . . B", ". . . . . . . . B", ". . . . . . . . B",
          ". . . . . . . . B", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         60},
        {"four and a reserved cell",
         {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "R R R R + . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "R R R R + . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         0},
        {"four, a gap and one more",
         {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "R R . R R R . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "R R . R R R . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         0},
        {"five of mixed colours",
         {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "R R G R R R R . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "R R G R R R R . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         0},
    };
    for (const LineCase& row : cases) {
        SCOPED_TRACE(row.name);
        SetBoard(Doc, row.before);
        // Starting from 100 shows that points are added to the score and do not replace it.
        Doc.Score = 100;
        // The return value tells whether anything was removed, and it has to agree with the
        // points.
        EXPECT_EQ(Rules.RemoveLines(), row.points > 0);
        EXPECT_EQ(BoardRows(Doc), row.after);
        EXPECT_EQ(Doc.Score, 100 + row.points);
        // One sound and one score call for the whole removal, however many runs it held.
        EXPECT_EQ(Recorder.Count("sound Remove"), row.points > 0 ? 1 : 0);
        EXPECT_EQ(Recorder.Count("score"), row.points > 0 ? 1 : 0);
        // The counts above cover everything since the last Take, so calls left over here would
        // spoil the next row.
        Recorder.Take();
    }
}

// Positions count from 1 here, since the walk uses the grid with its wall ring. That ring ends a
// walk off the board without a separate range check.
TEST_F(LinesTest, CheckRunLooksAtExactlyFiveCellsFromItsStart)
{
    struct Case
    {
        const char* name;
        int row;
        int col;
        // The column step comes before the row step, the reverse of the position's order. The
        // diagonal case steps by -1 and 1 from row 1, column 9, and meets 1,9, 2,8, 3,7, 4,6 and
        // 5,5.
        int dcol;
        int drow;
        bool run;
    };
    const std::vector<Case> cases = {
        {"five to the right", 1, 1, 1, 0, true},
        {"five down the diagonal", 1, 9, -1, 1, true},
        {"the wall ring stops a walk to the left", 1, 1, -1, 0, false},
        {"the wall ring stops a walk up", 1, 5, 0, -1, false},
        {"a foreign ball breaks the run", 1, 2, 1, 0, false},
        {"five free cells are no run", 9, 1, 1, 0, false},
    };
    SetBoard(Doc,
             {"R R R R R G . . V", ". . . . . . . V .", ". . . . . . V . .", ". . . . . V . . .", ". . . . V . . . .",
              ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."});
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Marks from an earlier row would otherwise be counted again. The field has to be all zero
        // before each call.
        std::fill(std::begin(Doc.RemoveMarks), std::end(Doc.RemoveMarks), 0);
        EXPECT_EQ(Rules.CheckRun(row.row, row.col, row.dcol, row.drow), row.run);
        const int marked = static_cast<int>(std::count_if(std::begin(Doc.RemoveMarks), std::end(Doc.RemoveMarks),
                                                          [](int32_t mark) { return mark != 0; }));
        // All or nothing: a run broken at its fifth cell, like the one starting at 1,2, must not
        // leave marks on the four cells before.
        EXPECT_EQ(marked, row.run ? 5 : 0);
        if (row.run) {
            // A mark is the cell's value plus one, with 0 kept for unmarked. Marks are indexed by
            // the board without its ring, hence the conversion, while Cell takes the grid
            // position.
            EXPECT_EQ(Doc.RemoveMarks[BoardIndex(ToBoard({row.row, row.col}))], Doc.Cell(row.row, row.col) + 1);
        }
    }
}

// The ball from 8,8 fills the gap at 4,4, which completes row 4 from column 0 to 4 and column 4
// from row 2 to 6. Nine different balls go at once, for 9 * 5 = 45 points.
TEST_F(LinesTest, AMoveThatCrossesTwoRunsInTheMovedBallScores45)
{
    SetBoard(Doc,
             {". . . . . . . . .", ". . . . . . . . .", ". . . . T . . . .", ". . . . T . . . .", "T T T T . . . . .",
              ". . . . T . . . .", ". . . . T . . . .", ". . . . . . . . .", ". . . . . . . . T"});
    SelectBall(8, 8);
    Rules.OnLButtonDown({4, 4});
    EXPECT_EQ(Doc.Score, 45);
    // Nothing else is left on the board: a move that completes a line brings in no coming balls.
    EXPECT_EQ(Doc.CountFieldCells(CELL_EMPTY), kBoardCells);
    EXPECT_EQ(Recorder.Count("sound Remove"), 1);
}

// The G lands on 0,5 and leaves a gap beside the four R balls, so no run exists before or after
// the arrival.
TEST_F(LinesTest, AMoveThatCompletesNothingLeavesTheScoreAndPlaysNoRemovalSound)
{
    SetBoard(Doc,
             {"R R R R . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
              ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "G . . . . . + + +"});
    // Blue balls on the three reserved cells cannot complete a line, as they are only three in a
    // row.
    SetComingColors(Doc, "BBB");
    // A score other than zero shows that a turn without a line neither adds to it nor resets it.
    Doc.Score = 7;
    SelectBall(8, 0);
    Rules.OnLButtonDown({0, 5});
    EXPECT_EQ(Doc.Cell(1, 6), ColorOf('G'));
    EXPECT_EQ(Doc.Score, 7);
    EXPECT_EQ(Recorder.Count("score"), 0);
    EXPECT_EQ(Recorder.Count("sound Remove"), 0);
    EXPECT_EQ(Recorder.Count("sound Move"), 1);
}

// The move of the G completes nothing, so the coming balls arrive. The first of them turns the
// reserved 0,4 into an R, and the search after the arrival finds the five.
TEST_F(LinesTest, AReservedCellBreaksARunUntilItsBallArrives)
{
    SetBoard(Doc,
             {"R R R R + . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
              ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "G . . . . . . + +"});
    // The letters go to the reserved cells in board order, so the R belongs to 0,4 and the two B
    // to the last row.
    SetComingColors(Doc, "RBB");
    SelectBall(8, 0);
    Rules.OnLButtonDown({4, 4});
    EXPECT_EQ(Doc.Score, 5);
    // Asks only that no ball is left, since new reservations may already stand on the cleared
    // cells.
    for (int col = 1; col <= 5; ++col)
        EXPECT_FALSE(IsBall(Doc.Cell(1, col))) << "column " << col;
    // The other two arrivals stay on the board; only the balls of the line are taken away.
    EXPECT_EQ(Doc.Cell(9, 8), ColorOf('B'));
    EXPECT_EQ(Doc.Cell(9, 9), ColorOf('B'));
    EXPECT_EQ(Recorder.Count("sound Remove"), 1);
}

// The sum must be limited before it can overflow, since signed overflow is undefined. With
// kLargest - 11, adding 12 would go one too far, so the score stops at kLargest.
TEST_F(LinesTest, TheScoreStopsAtTheLargestItCanHold)
{
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    struct Case
    {
        const char* name;
        int32_t before;
        int32_t after;
    };
    // A saved game may hold any score; six balls add 12.
    const std::vector<Case> cases = {
        {"far below", kLargest - 100, kLargest - 88},
        {"exactly reaching it", kLargest - 12, kLargest},
        {"one short of the points", kLargest - 11, kLargest},
        {"already there", kLargest, kLargest},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SetBoard(Doc, {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "R R R R R R . . .",
                       ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                       ". . . . . . . . ."});
        Doc.Score = row.before;
        // A removal still counts as one when the score cannot grow any more.
        EXPECT_TRUE(Rules.RemoveLines());
        EXPECT_EQ(Doc.Score, row.after);
        Recorder.Take();
    }
}

// Covers the four ways a move can end: a line by the moved ball, an arrival without a line, an
// arrival that completes one, and no move at all.
TEST_F(LinesTest, EachMoveTellsOnceWhatItRemovedAndWhatArrived)
{
    struct Case
    {
        const char* name;
        Rows board;
        const char* coming;
        BoardPoint from;
        BoardPoint to;
        // Each entry gives the balls removed and then the balls arrived. {5, 3} means that three
        // came in and five went in the same turn, told as one outcome. The list is empty if the
        // ball could not move, because no turn took place.
        std::vector<TurnOutcome> told;
    };
    const std::vector<Case> cases = {
        {"a line of the moved ball",
         {"R R R R . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "R . . . . . + + +"},
         "BBB",
         {8, 0},
         {0, 4},
         {{5, 0}}},
        {"nothing completed: the coming balls arrive",
         {"R R R R . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "G . . . . . + + +"},
         "BBB",
         {8, 0},
         {0, 5},
         {{0, 3}}},
        {"an arriving ball completes a line",
         {"R R R R + . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "G . . . . . . + +"},
         "RBB",
         {8, 0},
         {4, 4},
         {{5, 3}}},
        {"no way to the cell",
         {". R . . . . . . .", "R . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "G . . . . . + + +"},
         "BBB",
         {8, 0},
         {0, 0},
         {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SetBoard(Doc, row.board);
        SetComingColors(Doc, row.coming);
        // The outcomes are kept apart from the recorded calls and are cleared on their own before
        // each move.
        Recorder.Turns.clear();
        SelectBall(row.from.Row, row.from.Col);
        Rules.OnLButtonDown(row.to);
        // Compares the whole list, so an outcome told twice fails just like a missing one.
        EXPECT_EQ(Recorder.Turns, row.told);
        Recorder.Take();
    }
}

} // namespace
