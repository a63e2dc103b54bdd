// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/game/GameTest.h"

namespace {

// Checks that Rules.OnUndo brings back the single snapshot, which is taken when a game starts and
// retaken at a click on a free cell. The tests capture a state, change the game by MoveAnyBall, a
// fixed move or direct writes, undo, and compare. Board, score and reservations go back and a
// selection ends, while the play time and the modified flag stay as they are.
bool IsEmpty(int code)
{
    return code == CELL_EMPTY;
}

class UndoTest : public GameTest
{
protected:
    // Moves the first ball that can move to the first free cell it reaches.
    void MoveAnyBall()
    {
        // Each ball is selected before the search, because FindPath starts from the selected one;
        // nullptr asks for reachability alone. The return after the click matters, as both lists
        // of cells are out of date once a ball has moved.
        for (const Cell& ball : CellsWhere(Doc, IsBall)) {
            SelectBall(ball.first, ball.second);
            for (const Cell& target : CellsWhere(Doc, IsEmpty))
                if (Rules.FindPath({target.first, target.second}, nullptr)) {
                    Rules.OnLButtonDown({target.first, target.second});
                    return;
                }
        }
        // FAIL leaves just this function, so the calling test still runs on.
        FAIL() << "no ball can move";
    }
};

TEST_F(UndoTest, UndoAfterTheFirstMoveGivesTheStartOfTheGame)
{
    StartNewGame();
    const GameState start = Capture(Doc);
    MoveAnyBall();
    // Without this check a move that changed nothing would let the comparison below pass.
    ASSERT_NE(BoardRows(Doc), start.Board);
    Rules.OnUndo();
    ExpectSameGame(start, Capture(Doc));
}

TEST_F(UndoTest, UndoRightAfterTheStartGivesTheStart)
{
    StartNewGame();
    const GameState start = Capture(Doc);
    // What changed without a click on a free cell is not in the snapshot.
    Doc.Board[GridIndex(5, 5)] = ColorOf('G');
    Doc.Score = 30;
    Rules.OnUndo();
    ExpectSameGame(start, Capture(Doc));
}

TEST_F(UndoTest, UndoTakesBackTheRemovedBallsAndTheirPoints)
{
    SetBoard(Doc,
             {"R R R R . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
              ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "R . . . . . + + +"});
    Doc.Score = 12;
    const GameState before = Capture(Doc);
    SelectBall(8, 0);
    // The click takes the snapshot before the ball moves. The fifth R then completes the row, and
    // the score becomes 12 + 5 = 17.
    Rules.OnLButtonDown({0, 4});
    ASSERT_EQ(Doc.Score, 17);
    Rules.OnUndo();
    ExpectSameGame(before, Capture(Doc));
}

TEST_F(UndoTest, UndoTakesBackTheArrivedBallsAndTheNewReservations)
{
    StartNewGame();
    MoveAnyBall();
    const GameState before = Capture(Doc);
    const int freeBefore = Doc.CountFieldCells(CELL_EMPTY);
    MoveAnyBall();
    // The move itself frees one cell and fills another. The arriving balls land on reserved cells,
    // and three free cells are reserved in their place, hence three fewer.
    ASSERT_EQ(Doc.CountFieldCells(CELL_EMPTY), freeBefore - 3) << "three balls arrived";
    Rules.OnUndo();
    ExpectSameGame(before, Capture(Doc));
}

TEST_F(UndoTest, UndoTwiceGivesTheSameStateBothTimes)
{
    StartNewGame();
    MoveAnyBall();
    MoveAnyBall();
    Rules.OnUndo();
    const GameState once = Capture(Doc);
    // Undoing does not use the snapshot up, and there is no older one, so the second undo does not
    // lead back to the first move.
    Rules.OnUndo();
    ExpectSameGame(once, Capture(Doc));
}

TEST_F(UndoTest, UndoEndsASelectionAndRedrawsEverything)
{
    StartNewGame();
    MoveAnyBall();
    const Cell ball = CellsWhere(Doc, IsBall).front();
    SelectBall(ball.first, ball.second);
    Rules.OnUndo();
    EXPECT_FALSE(Doc.Selected);
    EXPECT_EQ(Recorder.Take(), (std::vector<std::string>{"kill 1", "score " + std::to_string(Doc.Score), "repaint"}));

    // With no ball selected a click on a free cell moves nothing.
    const Rows board = BoardRows(Doc);
    const Cell target = CellsWhere(Doc, IsEmpty).front();
    Rules.OnLButtonDown({target.first, target.second});
    EXPECT_EQ(BoardRows(Doc), board);
    EXPECT_TRUE(Recorder.Calls.empty());
}

TEST_F(UndoTest, UndoLeavesThePlayTimeAndTheModifiedFlag)
{
    StartNewGame();
    Doc.PlayTime = 70;
    Clock.Seconds += 25;
    MoveAnyBall();
    const int64_t startTime = Doc.StartTime;
    Rules.OnUndo();
    EXPECT_TRUE(Doc.IsModified());
    EXPECT_EQ(Doc.PlayTime, 70u);
    EXPECT_EQ(Doc.StartTime, startTime);
    // 70 banked seconds plus the 25 that have run since StartTime.
    EXPECT_EQ(Doc.CurrentPlayTime(), 95);
}

} // namespace
