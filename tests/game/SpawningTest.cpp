// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/game/GameTest.h"

#include <set>

namespace {

// Colours that never repeat between neighbours in any direction, so no
// run can form: across they step by 1, down by 3, along the diagonals by
// 4 and 2 (mod 7).
char PatternLetter(int row, int col)
{
    // The index is also the colour code. Row 4, column 4 gives 16 mod 7 = 2, B; its right
    // neighbour gives 3, Y.
    return "RGBYNVT"[(3 * row + col) % 7];
}

// A full field of pattern colours with `free` and `reserved` cells put in;
// the reserved cells come in reading order.
Rows PatternBoard(const std::set<std::pair<int, int>>& free, const std::set<std::pair<int, int>>& reserved)
{
    Rows rows;
    for (int row = 0; row < kBoardSize; ++row) {
        std::string text;
        for (int col = 0; col < kBoardSize; ++col) {
            text += col ? " " : "";
            // A cell named in both sets becomes free, because free is asked first.
            text += free.count({row, col}) ? '.' : reserved.count({row, col}) ? '+' : PatternLetter(row, col);
        }
        rows.push_back(text);
    }
    return rows;
}

// The arriving balls take their cells' pattern colours.
void ColorReservationsByPattern(CZuvaltrinDoc& doc)
{
    // Next counts from 1, the pattern from 0. The positions come from SetBoard, so this has to run
    // after it.
    for (NextBall& ball : doc.Next)
        ball.Color = ColorOf(PatternLetter(ball.Row - 1, ball.Col - 1));
}

class SpawningTest : public GameTest
{
};

TEST_F(SpawningTest, ANewGameHoldsFiveBallsAndThreeReservationsAndRunsNoLineRule)
{
    for (uint32_t seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        Doc.Random.Seed(seed);
        // The field has to be emptied first, because OnInitialUpdate keeps a field that already
        // holds balls.
        Doc.OnNewDocument();
        Rules.OnInitialUpdate();
        EXPECT_EQ(Doc.CountFieldCells(CELL_PREVIEW), 3);
        EXPECT_EQ(Doc.CountFieldCells(CELL_EMPTY), kBoardCells - 8);
        std::set<std::pair<int, int>> reserved;
        for (const NextBall& ball : Doc.Next) {
            EXPECT_EQ(Doc.Cell(ball.Row, ball.Col), CELL_PREVIEW);
            EXPECT_TRUE(IsBall(ball.Color));
            reserved.insert({ball.Row, ball.Col});
        }
        // A set drops duplicates, so the size 3 means that no two coming balls share a cell.
        EXPECT_EQ(reserved.size(), 3u);
        EXPECT_EQ(Recorder.Count("wait"), 0) << "the line rule ran";
        // Clears the record, so that the next seed's count of "wait" covers its own calls alone.
        Recorder.Take();
    }
}

TEST_F(SpawningTest, AKnownSeedGivesAKnownOpening)
{
    Doc.Random.Seed(1);
    Doc.OnNewDocument();
    Rules.OnInitialUpdate();
    // Seed 1 first draws 41 and 18467. Scaled to the 81 free cells, 41 gives 0, the top left cell;
    // 18467 / 32768 * 7 is 3.9, so colour 3, Y. The next pair, 6334 and 26500, gives index 15
    // among the 80 cells still free, which is row 1, column 7 counted from 0, and colour 5, V.
    // Changing the order or number of draws changes this board.
    EXPECT_EQ(BoardRows(Doc), (Rows{"Y . . . . . . . .", ". . . . . + . V .", ". . . . . . . + .", ". . T . . . . . .",
                                    ". . . . . . . . .", ". . . Y . . . . .", ". . . . + . . . .", ". . . . V . . . .",
                                    ". . . . . . . . ."}));
    // Slots follow the order of drawing, not of reading: slot 1 lies in row 7, slot 2 in row 3.
    EXPECT_EQ(Doc.Next[0], (NextBall{2, 6, 6}));
    EXPECT_EQ(Doc.Next[1], (NextBall{7, 5, 3}));
    EXPECT_EQ(Doc.Next[2], (NextBall{3, 8, 0}));
}

TEST_F(SpawningTest, EachNewBallTakesTwoDraws)
{
    CRandom reference;
    reference.Seed(77);
    Doc.Random.Seed(77);
    ASSERT_TRUE(Rules.PlaceRandomBall(-1));
    // The reference skips two draws, so the next numbers agree just when PlaceRandomBall has used
    // two as well.
    reference.Next();
    reference.Next();
    EXPECT_EQ(Doc.Random.Next(), reference.Next());
}

TEST_F(SpawningTest, AFullFieldTakesNoBallAndNoDraw)
{
    // Reserved cells do not count as free, so this field has no room although three cells hold no
    // ball.
    SetBoard(Doc, PatternBoard({}, {{0, 0}, {0, 1}, {0, 2}}));
    const Rows before = BoardRows(Doc);
    const NextBall slot = Doc.Next[1];
    Doc.Random.Seed(5);
    EXPECT_FALSE(Rules.PlaceRandomBall(1));
    EXPECT_EQ(BoardRows(Doc), before);
    EXPECT_EQ(Doc.Next[1], slot);
    // A generator with the same seed shows by its first number that nothing was drawn.
    CRandom untouched;
    untouched.Seed(5);
    EXPECT_EQ(Doc.Random.Next(), untouched.Next());
}

TEST_F(SpawningTest, TheOpeningStartsTheGameInOrder)
{
    struct Case
    {
        const char* name;
        int onSound;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"sound on restarts the music", 1, {"music", "score 0", "playtime", "timer 2 1000", "repaint"}},
        {"sound off leaves it", 0, {"score 0", "playtime", "timer 2 1000", "repaint"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Settings.OnSound = row.onSound;
        Clock.Seconds = 5000;
        Recorder.TimerResult = 42;
        Doc.OnNewDocument();
        // Discards what OnNewDocument recorded, so that the opening's calls are compared alone.
        Recorder.Take();
        Rules.OnInitialUpdate();
        EXPECT_EQ(Recorder.Take(), row.calls);
        EXPECT_EQ(Doc.StartTime, 5000);
        // The clock that started is the one emptying the game stops.
        Doc.DeleteContents();
        // The timer is stopped under the id 2 it was started with, although TimerResult is 42.
        EXPECT_EQ(Recorder.Take(), std::vector<std::string>{"kill 2"});
    }
}

TEST_F(SpawningTest, AnOpenedGameWithBallsKeepsItsField)
{
    // With one free cell and no reservation, a change made by the opening would show in the
    // comparison.
    const Rows board = PatternBoard({{4, 4}}, {});
    SetBoard(Doc, board);
    Rules.OnInitialUpdate();
    EXPECT_EQ(BoardRows(Doc), board);
}

TEST_F(SpawningTest, TwoFreeCellsAfterAnArrivalReserveSlotsZeroAndOneAndEndTheGame)
{
    // The ball at (4,4) moves to (4,5); then (4,4) and (8,8) are the only
    // free cells once the three coming balls have arrived.
    SetBoard(Doc, PatternBoard({{4, 5}, {8, 8}}, {{0, 0}, {3, 3}, {7, 1}}));
    ColorReservationsByPattern(Doc);
    // Slot 2 finds no free cell, so it has to keep its old contents.
    const NextBall lastSlot = Doc.Next[2];
    SelectBall(4, 4);
    Rules.OnLButtonDown({4, 5});

    EXPECT_EQ(Doc.CountFieldCells(CELL_EMPTY), 0);
    EXPECT_EQ(Doc.CountFieldCells(CELL_PREVIEW), 2);
    // A set, because the draw decides which slot gets which cell. The cells (4,4) and (8,8) read
    // {5,5} and {9,9} when counted from 1.
    const std::set<std::pair<int, int>> reserved = {{Doc.Next[0].Row, Doc.Next[0].Col},
                                                    {Doc.Next[1].Row, Doc.Next[1].Col}};
    EXPECT_EQ(reserved, (std::set<std::pair<int, int>>{{5, 5}, {9, 9}}));
    EXPECT_EQ(Doc.Next[2], lastSlot);
    const std::vector<std::string> calls = Recorder.Take();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "gameover");
}

// One free cell more than in the test before: (4,4), (8,7) and (8,8) take one reservation each.
// That leaves no empty cell, yet the game goes on, since it ends when a slot finds no place and
// not when the field fills up.
TEST_F(SpawningTest, ThreeFreeCellsAfterAnArrivalKeepTheGameGoing)
{
    SetBoard(Doc, PatternBoard({{4, 5}, {8, 8}, {8, 7}}, {{0, 0}, {3, 3}, {7, 1}}));
    ColorReservationsByPattern(Doc);
    SelectBall(4, 4);
    Rules.OnLButtonDown({4, 5});
    EXPECT_EQ(Doc.CountFieldCells(CELL_PREVIEW), 3);
    EXPECT_EQ(Recorder.Count("gameover"), 0);
    const std::vector<std::string> calls = Recorder.Take();
    // size() - 3 is unsigned and would wrap round on a shorter list.
    ASSERT_GE(calls.size(), 3u);
    // A cell drawn with /11 is a reservation's preview; the three new ones are the last calls.
    for (size_t i = calls.size() - 3; i < calls.size(); ++i)
        EXPECT_TRUE(calls[i].ends_with("/11")) << calls[i];
}

TEST_F(SpawningTest, AMoveOntoAReservedCellThatCompletesNothingMovesTheReservation)
{
    // The only free cell after the move is the one the ball left, so the
    // coming ball of slot 1 must move there with its colour; then the
    // field is full and the game ends at slot 0.
    SetBoard(Doc, PatternBoard({}, {{0, 0}, {4, 5}, {7, 1}}));
    ColorReservationsByPattern(Doc);
    // The pattern colour of (4,5) is Y, so T shows that the slot's colour moved along with it.
    Doc.Next[1].Color = ColorOf('T');
    SelectBall(4, 4);
    // Read before the click, since afterwards another ball stands on this cell.
    const int moved = Doc.Cell(5, 5);
    Rules.OnLButtonDown({4, 5});

    EXPECT_EQ(Doc.Next[1], (NextBall{5, 5, ColorOf('T')}));
    EXPECT_EQ(Doc.Cell(5, 6), moved);
    EXPECT_EQ(Doc.Cell(5, 5), ColorOf('T'));
    EXPECT_EQ(Recorder.Count("cell 4,4 T/10"), 1) << "the kept colour arrives at its new cell";
    EXPECT_EQ(Recorder.Calls.back(), "gameover");
}

TEST_F(SpawningTest, AMoveOntoAReservedCellThatCompletesALineKeepsTheReservation)
{
    SetBoard(Doc,
             {"R R R R + . . . .", ". . . . R . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
              ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . + +"});
    // The single letter goes to slot 0, the + at (0,4), which comes first in reading order.
    SetComingColors(Doc, "G");
    const std::array<NextBall, 3> next = {Doc.Next[0], Doc.Next[1], Doc.Next[2]};
    SelectBall(1, 4);
    Rules.OnLButtonDown({0, 4});

    // The moved ball is the fifth R in row 0, and five removed balls give five points. Its removal
    // frees the reserved cell within the same move, so slot 0 can stay.
    EXPECT_EQ(Doc.Score, 5);
    EXPECT_EQ(BoardRows(Doc), (Rows{". . . . + . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                    ". . . . . . . + +"}));
    EXPECT_EQ((std::array<NextBall, 3>{Doc.Next[0], Doc.Next[1], Doc.Next[2]}), next);
    EXPECT_EQ(Recorder.Count("cell 0,4 G/11"), 1) << "the preview is drawn again";
    EXPECT_EQ(Recorder.Count("sleep 20"), 0) << "no ball arrives";
}

TEST_F(SpawningTest, ALineRemovedElsewhereLeavesTheTakenReservationMoved)
{
    // A run the opening left stands elsewhere; the moved ball stays on the
    // reserved cell, so its coming ball needs a new cell.
    SetBoard(Doc,
             {"B B B B B . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . R + . . .",
              ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . + +"});
    SetComingColors(Doc, "V");
    SelectBall(4, 4);
    Rules.OnLButtonDown({4, 5});

    EXPECT_EQ(Doc.Score, 5);
    EXPECT_EQ(Doc.Cell(5, 6), ColorOf('R'));
    EXPECT_EQ(Doc.Next[0].Color, ColorOf('V'));
    // (5,6) is the clicked cell (4,5) counted from 1. The new cell is drawn at random, so the test
    // can just say where it is not.
    EXPECT_NE((std::pair{Doc.Next[0].Row, Doc.Next[0].Col}), (std::pair{5, 6}));
    EXPECT_EQ(Doc.Cell(Doc.Next[0].Row, Doc.Next[0].Col), CELL_PREVIEW);
    EXPECT_EQ(Doc.CountFieldCells(CELL_PREVIEW), 3);
}

} // namespace
