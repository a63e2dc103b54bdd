// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "game/EBoardKey.h"
#include "tests/game/GameTest.h"

#include <string>
#include <vector>

namespace {

// One letter per key: arrows L R U D, P for Space or Enter, X for Escape.
EBoardKey KeyOf(char letter)
{
    switch (letter) {
    case 'L': return EBoardKey::Left;
    case 'R': return EBoardKey::Right;
    case 'U': return EBoardKey::Up;
    case 'D': return EBoardKey::Down;
    case 'P': return EBoardKey::Press;
    // Every letter not listed above ends up here, so a typing error in a key sequence acts as
    // Escape instead of failing.
    default: return EBoardKey::Cancel;
    }
}

// Set up around the centre cell 4,4, where the cursor first appears: the R there needs only a
// straight walk up to 0,4 to complete the line. The last row holds a ball far from it and the
// three reserved cells.
const Rows kLineOfFour = {"R R R R . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                          ". . . . . . . . .", ". . . . R . . . .", ". . . . . . . . .",
                          ". . . . . . . . .", ". . . . . . . . .", "G . . . . . + + +"};

// Every sequence starts from the same hidden, centred cursor, so the first key of a test only
// makes the cursor visible and does not move or press.
class KeyboardTest : public GameTest
{
protected:
    // A game opened on `board`, as the framework starts one, after a mouse
    // press hid the cursor.
    void OpenGame(const Rows& board)
    {
        // Drops the selection and the board of the previous game, so rows of a table can follow
        // each other.
        Doc.DeleteContents();
        Doc.Score = 0;
        SetBoard(Doc, board);
        // One letter for each reserved cell in board order; on kLineOfFour these are 8,6, 8,7 and
        // 8,8.
        SetComingColors(Doc, "BYV");
        // The same reservations whatever ran before.
        Doc.Random.Seed(1);
        // Hides the cursor before the start puts it back on the centre. A cursor still visible
        // would let the first key act at once and shift every sequence by one key.
        Rules.HideCursor();
        Rules.OnInitialUpdate();
        Recorder.Take();
    }

    // Turns the cursor's position into a row and column pair that can be compared with the tables,
    // both counted from zero.
    Cell CursorCell() const { return {Rules.Cursor().Cell().Row, Rules.Cursor().Cell().Col}; }

    // Sends the keys one after another without draining the recorder, so a test sees the calls of
    // the whole sequence.
    void Press(const std::string& keys)
    {
        for (const char letter : keys)
            Rules.OnKeyDown(KeyOf(letter));
    }
};

// Takes "DPUUUUP" as the model: D shows the cursor on 4,4, P selects the ball, four U lead to 0,4,
// and the last P moves it there. The line scores 5, and the reserved cells stay reserved because a
// completed line brings no new balls.
TEST_F(KeyboardTest, KeySequencesPlayLikeClicksOnTheCursorsCell)
{
    struct Row
    {
        std::string name;
        // Only a reference, so each board named here has to outlive the table.
        const Rows& start;
        std::string keys;
        // Where a move lets balls arrive, the new + cells come from the seeded random source. A
        // change in the seed or in the order of random draws changes them.
        Rows board;
        int score;
        int selected;
        Cell cursor;
    };
    // The free corner 0,8 has balls on both its straight neighbours. The free diagonal neighbour
    // 1,7 does not help, since balls do not walk diagonally.
    const Rows kEnclosedCorner = {". . . . . . . R .", ". . . . . . . . R", ". . . . . . . . .",
                                  ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                  ". . . . . . . . .", ". . . . . . . . .", "G . . . . . + + +"};
    const std::vector<Row> rows = {
        {"the first key only shows the cursor on the centre", kLineOfFour, "P", kLineOfFour, 0, 0, {4, 4}},
        {"press selects the ball under the cursor", kLineOfFour, "DP", kLineOfFour, 0, 1, {4, 4}},
        {"select, walk up, press: the ball completes a line",
         kLineOfFour,
         "DPUUUUP",
         {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "G . . . . . + + +"},
         5,
         0,
         {0, 4}},
        {"a move without a line lets the coming balls arrive",
         kLineOfFour,
         "DPRP",
         {"R R R R + . . . .", ". . . . . . . . .", "+ . . . . . . . .", ". . . . . . . . .", ". . . . . R . . .",
          ". . + . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "G . . . . . B Y V"},
         0,
         0,
         {4, 5}},
        {"escape ends the selection", kLineOfFour, "DPX", kLineOfFour, 0, 0, {4, 4}},
        {"escape, then press selects again", kLineOfFour, "DPXP", kLineOfFour, 0, 1, {4, 4}},
        {"escape without a selection changes nothing", kLineOfFour, "XX", kLineOfFour, 0, 0, {4, 4}},
        {"press on a free cell without a selection", kLineOfFour, "DRP", kLineOfFour, 0, 0, {4, 5}},
        {"select another ball with the cursor", kLineOfFour, "DPUUUULLLLP", kLineOfFour, 0, 1, {0, 0}},
        {"the top left corner stops the cursor", kLineOfFour, "DUUUUUUULLLLLLLL", kLineOfFour, 0, 0, {0, 0}},
        {"the bottom right corner stops the cursor", kLineOfFour, "DDDDDDDDRRRRRRRRR", kLineOfFour, 0, 0, {8, 8}},
        {"an unreachable cell keeps the selection",
         kEnclosedCorner,
         "DDDDDLLLLPUUUUUUUURRRRRRRRP",
         kEnclosedCorner,
         0,
         1,
         {0, 8}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenGame(row.start);
        Press(row.keys);
        EXPECT_EQ(BoardRows(Doc), row.board);
        EXPECT_EQ(Doc.Score, row.score);
        EXPECT_EQ(Doc.Selected, row.selected);
        EXPECT_TRUE(Rules.Cursor().Shown());
        EXPECT_EQ(CursorCell(), row.cursor);
    }
}

// A step of the cursor redraws two cells, the one left and the one entered, while showing it draws
// one. "DUUUUU" gives 1 + 4 * 2 = 9 calls, as the fifth U meets the edge and draws nothing.
TEST_F(KeyboardTest, TheCursorRedrawsTheCellsItLeavesAndEnters)
{
    struct Row
    {
        std::string name;
        std::string keys;
        std::vector<std::string> calls;
    };
    const Rows board = {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                        ". . . . . . . . .", ". . . . R + . . .", ". . . . . . . . .",
                        ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."};
    const std::vector<Row> rows = {
        {"shown on the centre ball", "D", {"cell 4,4 R/0"}},
        {"onto a reserved cell and off it again",
         "DRR",
         {"cell 4,4 R/0", "cell 4,4 R/0", "cell 4,5 V/11", "cell 4,5 V/11", "tile 4,6"}},
        {"off the bouncing ball at its frame", "DP", {"cell 4,4 R/0", "timer 1 30"}},
        {"an edge draws nothing",
         "DUUUUU",
         {"cell 4,4 R/0", "cell 4,4 R/0", "tile 3,4", "tile 3,4", "tile 2,4", "tile 2,4", "tile 1,4", "tile 1,4",
          "tile 0,4"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenGame(board);
        // Replaces the colours set by OpenGame, so the reserved cell 4,5 is drawn with the V
        // preview.
        SetComingColors(Doc, "VVV");
        Press(row.keys);
        EXPECT_EQ(Recorder.Take(), row.calls);
    }
}

TEST_F(KeyboardTest, AMousePressHidesTheCursorAndANewGameCentresIt)
{
    OpenGame(kLineOfFour);
    // The first key shows the cursor on 4,4; the other three lead to 4,6 and then to 5,6.
    Press("DRRD");
    ASSERT_EQ(CursorCell(), Cell(5, 6));
    Recorder.Take();
    Rules.HideCursor();
    EXPECT_FALSE(Rules.Cursor().Shown());
    EXPECT_EQ(Recorder.Take(), (std::vector<std::string>{"tile 5,6"}));
    // Hiding a hidden cursor must draw nothing, as every mouse press may ask for it.
    Rules.HideCursor();
    EXPECT_TRUE(Recorder.Take().empty());
    Rules.OnInitialUpdate();
    EXPECT_EQ(CursorCell(), Cell(4, 4));
}

// After a click the frame comes back on the clicked cell, and only there.
TEST_F(KeyboardTest, KeysAfterAClickGoOnFromTheClickedCell)
{
    struct Row
    {
        const char* name;
        // Row and column, in that order, from zero.
        Cell clicked;
        std::string keys;
        Cell cursor;
        std::vector<std::string> drawn;
    };
    const std::vector<Row> rows = {
        {"the first key shows the frame on a clicked free cell", {2, 7}, "R", {2, 7}, {"tile 2,7"}},
        {"then the arrows go on from it", {2, 7}, "RL", {2, 6}, {"tile 2,7", "tile 2,7", "tile 2,6"}},
        {"a clicked ball", {0, 2}, "D", {0, 2}, {"cell 0,2 R/0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenGame(kLineOfFour);
        // Leaves the cursor on 3,4, away from the centre and from the clicked cells, so a cursor
        // that ignored the click would be noticed.
        Press("UU");
        Rules.HideCursor();
        Rules.OnLButtonDown({row.clicked.first, row.clicked.second});
        // Ends the selection made by clicking a ball, so that the record below holds only what the
        // keys draw.
        Rules.CancelSelection();
        Recorder.Take();
        Press(row.keys);
        EXPECT_TRUE(Rules.Cursor().Shown());
        EXPECT_EQ(CursorCell(), row.cursor);
        EXPECT_EQ(Recorder.Take(), row.drawn);
    }
}

// Two ticks take the ball to frame 1. Escape has to stop the timer and then draw frame 0, or the
// ball would stay in the middle of its bounce.
TEST_F(KeyboardTest, EscapeRestsTheBouncingBall)
{
    OpenGame(kLineOfFour);
    Press("DP");
    Rules.OnJumpTimer();
    Rules.OnJumpTimer();
    Recorder.Take();
    Press("X");
    EXPECT_EQ(Recorder.Take(), (std::vector<std::string>{"kill 1", "cell 4,4 R/0"}));
    EXPECT_EQ(Doc.Selected, 0);
}

} // namespace
