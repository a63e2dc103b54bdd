// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/game/GameTest.h"

#include <iterator>

namespace {

using Calls = std::vector<std::string>;

// Extends the first list in place, so a test can build its expected record piece by piece. The
// second list must not be the same object, because a vector may not insert a range of its own
// elements into itself.
void Append(Calls& calls, const Calls& more)
{
    calls.insert(calls.end(), more.begin(), more.end());
}

// The first `count` calls of `calls`.
Calls Head(const Calls& calls, size_t count)
{
    // The count is clamped to the size, so a record shorter than expected yields a shorter list
    // and a failed comparison, not a read past the end.
    return Calls(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(std::min(count, calls.size())));
}

// Adds nothing to GameTest beyond a suite name. Each test gets a fresh document, rules and
// recorder, but the rows of a table inside one test share them, which is why the loops reset the
// board and drain the recorder.
class AnimationTest : public GameTest
{
};

// Compares the whole record, so order matters as much as content. It holds 2 opening calls, 5
// passes of 9 drawings and a pause, 9 bare tiles and 3 closing calls, 64 in all.
TEST_F(AnimationTest, RemovalPlaysFiveImagesThenClearsWithAPauseAfterEachPass)
{
    // A cross: its nine balls are visited in board order, each once.
    SetBoard(Doc,
             {". . T . . . . . .", ". . T . . . . . .", "T T T T T . . . .", ". . T . . . . . .", ". . T . . . . . .",
              ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."});
    // Cells are written as row,column from zero. The shared ball 2,2 belongs to both runs but
    // appears once, which leaves nine cells, not ten.
    const Calls order = {"0,2", "1,2", "2,0", "2,1", "2,2", "2,3", "2,4", "3,2", "4,2"};
    Calls expected = {"wait on", "sound Remove"};
    for (int image = 6; image <= 10; ++image) {
        for (const std::string& cell : order)
            expected.push_back("cell " + cell + " T/" + std::to_string(image));
        expected.push_back("sleep 50");
    }
    // After the last image each cell is drawn once more as a bare tile, followed by a sixth pause.
    // The score comes only then: nine balls give 45.
    for (const std::string& cell : order)
        expected.push_back("tile " + cell);
    Append(expected, {"sleep 50", "score 45", "wait off"});

    EXPECT_TRUE(Rules.RemoveLines());
    EXPECT_EQ(Recorder.Take(), expected);
}

// Here the pause follows each ball, not each pass: three balls with six images make 18 drawings
// and 18 pauses.
TEST_F(AnimationTest, ArrivalPlaysTheRemovalImagesBackwardsWithAPauseAfterEachDrawing)
{
    // These positions count from 1, while the record counts from 0, so {1, 1} shows up as "cell
    // 0,0" and {9, 9} as "cell 8,8".
    Doc.Next[0] = {1, 1, ColorOf('R')};
    Doc.Next[1] = {5, 5, ColorOf('G')};
    Doc.Next[2] = {9, 9, ColorOf('B')};
    Calls expected;
    // The loop variable is a std::string because the list holds plain literals, and two of those
    // could not be joined with +.
    for (const std::string image : {"10", "9", "8", "7", "6"})
        Append(expected, {"cell 0,0 R/" + image, "sleep 20", "cell 4,4 G/" + image, "sleep 20", "cell 8,8 B/" + image,
                          "sleep 20"});
    // The sixth image is 0, the resting picture, so an arrived ball looks like any other ball.
    Append(expected, {"cell 0,0 R/0", "sleep 20", "cell 4,4 G/0", "sleep 20", "cell 8,8 B/0", "sleep 20"});

    // Called directly instead of through a click, so the record has no wait, move sound or line
    // removal around the drawings.
    Rules.BringInNextBalls(3);
    EXPECT_EQ(Recorder.Take(), expected);
    EXPECT_EQ(Doc.Cell(1, 1), ColorOf('R'));
    EXPECT_EQ(Doc.Cell(5, 5), ColorOf('G'));
    EXPECT_EQ(Doc.Cell(9, 9), ColorOf('B'));
}

// A reserved cell does not block the way. The ball passes over 0,2, and what is redrawn behind it
// depends on whether previews are shown.
TEST_F(AnimationTest, TheWalkLeavesAPreviewOrABareTileBehindOnAReservedCell)
{
    struct Case
    {
        const char* name;
        int showNextStep;
        std::string leftOnReserved;
    };
    const std::vector<Case> cases = {{"previews shown", 1, "cell 0,2 G/11"}, {"previews hidden", 0, "tile 0,2"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Settings.ShowNextStep = row.showNextStep;
        SetBoard(Doc, {"R . + . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                       ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                       ". . . . . . . + +"});
        // Colours the first reserved cell, 0,2, which is the one on the path. Its preview is
        // therefore expected as "G/11".
        SetComingColors(Doc, "G");
        SelectBall(0, 0);
        Rules.OnLButtonDown({0, 4});
        // The path has five points, so there are four steps. Each draws the ball on the next cell,
        // pauses, and then redraws the cell being left before the following step. The bounce timer
        // is killed first, or it could go on drawing the ball at its old place.
        const Calls expected = {"wait on",      "kill 1",   "tile 0,0",         "cell 0,1 R/0", "sleep 40", "tile 0,1",
                                "cell 0,2 R/0", "sleep 40", row.leftOnReserved, "cell 0,3 R/0", "sleep 40", "tile 0,3",
                                "cell 0,4 R/0", "sleep 40", "wait off",         "sound Move"};
        // Only the start of the record is compared, since the turn goes on with the coming balls
        // after the move.
        EXPECT_EQ(Head(Recorder.Take(), expected.size()), expected);
        EXPECT_EQ(Doc.Cell(1, 5), ColorOf('R'));
        // Checks for a ball instead of an empty cell, because a new reservation may land on the
        // cell the ball left.
        EXPECT_FALSE(IsBall(Doc.Cell(1, 1)));
        EXPECT_FALSE(Doc.Selected);
    }
}

// With the walk off there is no pause before the move is done. The sound comes first, then the
// target cell, then the emptied start cell, drawn as "./0".
TEST_F(AnimationTest, WithoutTheWalkTheBallJumpsAfterTheMoveSound)
{
    // Rules was built before this change, so the test also depends on the rules reading the live
    // settings.
    Settings.ShowMove = 0;
    SetBoard(Doc,
             {"R . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
              ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . + + +"});
    SelectBall(0, 0);
    Rules.OnLButtonDown({0, 4});
    const Calls expected = {"kill 1", "sound Move", "cell 0,4 R/0", "cell 0,0 ./0", "wait on", "wait off"};
    EXPECT_EQ(Head(Recorder.Take(), expected.size()), expected);
    EXPECT_FALSE(Doc.Selected);
    EXPECT_TRUE(Doc.IsModified());
}

// The row of G balls leaves only the last column open. The shortest way runs along row 0, down
// column 8 and back along row 2: 19 points and 18 steps.
TEST_F(AnimationTest, ThePathOfNPointsTakesNMinusOneSteps)
{
    SetBoard(Doc,
             {"R . . . . . . . .", "G G G G G G G G .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
              ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . + + +"});
    SelectBall(0, 0);
    std::vector<GridPoint> path;
    // Must stop the test on failure, since an empty path would make the expected count -1.
    ASSERT_TRUE(Rules.FindPath({2, 0}, &path));
    Rules.AnimateMove(path);
    EXPECT_EQ(Recorder.Count("sleep 40"), static_cast<int>(path.size()) - 1);
    // Each step draws the ball once as "cell". The cells left behind are free and are recorded as
    // "tile", so they do not add to this count.
    EXPECT_EQ(Recorder.Count("cell"), static_cast<int>(path.size()) - 1);
    EXPECT_EQ(Recorder.Calls.back(), "wait off");
}

// A pause cut short, as when the program is told to end during a move: the
// turn stops there, no pause or drawing follows, and the document holds what
// the turn had done up to that moment.
TEST_F(AnimationTest, APauseCutShortEndsTheTurnWithTheDocumentAsItStands)
{
    struct Case
    {
        const char* name;
        int showMove;
        BoardPoint from;
        BoardPoint to;
        // The number of pauses that still run in full; the next one is cut. With 3 in the arrival,
        // the three balls get image 10, and the pause after the first ball's image 9 is the one
        // cut.
        int pausesToEnd;
        Rows board;
        int score;
        bool modified;
        // The last calls of the turn. Comparing the tail proves that nothing was drawn after the
        // cut.
        Calls last;
    };
    const Rows start = {"R . . . . . . . .", "G G G G . . . . .", ". . . . G . . . .",
                        ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                        ". . . . . . . . .", ". . . . . . . . .", ". . . . . . + + +"};
    Rows moved = start;
    moved[0] = ". . . . R . . . .";
    Rows lined = start;
    // The fifth G is the ball moved from 2,4, so row 2 has to be emptied along with this.
    lined[1] = "G G G G G . . . .";
    lined[2] = ". . . . . . . . .";
    Rows removed = lined;
    removed[1] = ". . . . . . . . .";
    // The removal takes six pauses. Cutting the third leaves the line on the board without points,
    // while cutting the sixth comes after the balls are gone, so the 5 points still count.
    const std::vector<Case> cases = {
        {"in the walk: the ball stays where it was",
         1,
         {0, 0},
         {0, 4},
         1,
         start,
         0,
         false,
         {"sleep 40 cut", "wait off"}},
        {"in the removal: the line stays, unscored",
         0,
         {2, 4},
         {1, 4},
         2,
         lined,
         0,
         true,
         {"sleep 50 cut", "wait off"}},
        {"after the line has gone: scored, nothing arrives",
         0,
         {2, 4},
         {1, 4},
         5,
         removed,
         5,
         true,
         {"sleep 50 cut", "score 5", "wait off"}},
        {"in the arrival: the balls still to come stay reserved",
         0,
         {0, 0},
         {0, 4},
         3,
         moved,
         0,
         true,
         {"cell 8,6 V/9", "sleep 20 cut"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Rules of their own: once halted, rules stay halted.
        CGameRules rules{Doc, Settings, Recorder, Recorder};
        // The document is shared by all rows of the table, so flag and score must be reset for the
        // checks below to mean anything.
        Doc.SetModifiedFlag(false);
        Doc.Score = 0;
        SetBoard(Doc, start);
        SetComingColors(Doc, "VVV");
        Settings.ShowMove = row.showMove;
        // Selects through the local rules; the SelectBall helper would use the fixture's own rules
        // instead.
        rules.OnLButtonDown(row.from);
        Recorder.Take();
        // Set after the selection, so that counting begins with the turn itself.
        Recorder.PausesToEnd = row.pausesToEnd;
        rules.OnLButtonDown(row.to);
        const Calls calls = Recorder.Take();
        // Guards the next line, which would otherwise step back past the start of a short record.
        ASSERT_GE(calls.size(), row.last.size());
        EXPECT_EQ(Calls(calls.end() - static_cast<std::ptrdiff_t>(row.last.size()), calls.end()), row.last);
        EXPECT_EQ(BoardRows(Doc), row.board);
        EXPECT_EQ(Doc.Score, row.score);
        EXPECT_EQ(Doc.IsModified(), row.modified);
        // A program that is ending pauses no more, and its moves move nothing.
        rules.OnLButtonDown({1, 0});
        // In every case but the one with the removed line, 1,0 still holds a G and 3,0 can be
        // reached, so running rules would have moved the ball here.
        rules.OnLButtonDown({3, 0});
        EXPECT_EQ(Recorder.Count("sleep"), 0);
        EXPECT_EQ(BoardRows(Doc), row.board);
        Recorder.Take();
    }
}

// The frames run 0 to 5 and back, which repeats every ten ticks. Twelve ticks therefore meet frame
// 0 twice, on the first and the eleventh, and show the climb starting again.
TEST_F(AnimationTest, TheBounceRunsUpAndDownAndSoundsAtEachRestingFrame)
{
    struct Case
    {
        const char* name;
        // The master switch: with 0 here the bounce is silent even if the select sound is on.
        int onSound;
        int soundSelect;
        bool sounds;
    };
    const std::vector<Case> cases = {
        {"select sound on", 1, 1, true},
        {"select sound off", 1, 0, false},
        {"all sound off", 0, 1, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Settings.OnSound = row.onSound;
        Settings.SoundSelect = row.soundSelect;
        // Ends the selection left by the previous row, so the click below selects afresh and the
        // bounce starts at frame 0.
        Doc.DeleteContents();
        SetBoard(Doc, {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . V . . . . .",
                       ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                       ". . . . . . . . ."});
        Recorder.Take();
        Rules.OnLButtonDown({3, 3});
        // The click only starts the timer; the first frame is drawn by the first tick.
        EXPECT_EQ(Recorder.Take(), Calls{"timer 1 30"});
        Calls expected;
        for (const int frame : {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1}) {
            expected.push_back("cell 3,3 V/" + std::to_string(frame));
            if (frame == 0 && row.sounds)
                expected.push_back("sound Bounce");
        }
        for (int tick = 0; tick < 12; ++tick)
            Rules.OnJumpTimer();
        EXPECT_EQ(Recorder.Take(), expected);
    }
}

TEST_F(AnimationTest, SelectingAnotherBallRestsThePreviousOneAndRestartsTheBounce)
{
    SetBoard(Doc,
             {"R . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . G . . . .",
              ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."});
    // Any result other than zero means the timer started. The kill call still names timer 1, not
    // the 9 returned here.
    Recorder.TimerResult = 9;
    SelectBall(0, 0);
    // Two ticks bring the ball to frame 1, so it really has to be put back to its resting picture.
    Rules.OnJumpTimer();
    Rules.OnJumpTimer();
    Recorder.Take();
    Rules.OnLButtonDown({4, 4});
    // The old timer stops before the old ball is drawn at rest and the new timer starts, so no
    // tick falls between the two balls.
    EXPECT_EQ(Recorder.Take(), (Calls{"kill 1", "cell 0,0 R/0", "timer 1 30"}));
    EXPECT_EQ(Doc.Selected, 1);
    EXPECT_EQ(Doc.SelRow, 4);
    EXPECT_EQ(Doc.SelCol, 4);
    // The new ball's bounce starts from its resting picture upwards.
    Rules.OnJumpTimer();
    Rules.OnJumpTimer();
    EXPECT_EQ(Recorder.Take(), (Calls{"cell 4,4 G/0", "sound Bounce", "cell 4,4 G/1"}));
    // Timer 9 was started, so emptying the game stops the bounce.
    Doc.DeleteContents();
    EXPECT_EQ(Recorder.Count("kill 1"), 1);
}

// Timer 1 is the bounce and timer 2 the clock. A timer is killed only if it was asked for and its
// start succeeded.
TEST_F(AnimationTest, EmptyingTheGameStopsOnlyTheTimersThatWereStarted)
{
    struct Case
    {
        const char* name;
        bool started;
        bool selected;
        // What the recorder answers when a timer is started; 0 stands for a failed start.
        int timerResult;
        Calls kills;
    };
    const std::vector<Case> cases = {
        {"nothing started yet", false, false, 1, {}},
        {"the clock runs", true, false, 1, {"kill 2"}},
        {"the clock and the bounce run", true, true, 1, {"kill 1", "kill 2"}},
        {"neither timer could start", true, true, 0, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        FakeClock clock;
        // A document of its own for each row, so that no timer from an earlier row counts as
        // started. The rules are declared last and so are destroyed before the objects they were
        // given.
        CZuvaltrinDoc doc(clock);
        BoardRecorder recorder;
        recorder.TimerResult = row.timerResult;
        CGameRules rules(doc, Settings, recorder, recorder);
        if (row.started)
            rules.OnInitialUpdate();
        if (row.selected) {
            // Grid position 1,1 is the same cell as the click on {0, 0}, because the grid has a
            // wall ring around the board.
            doc.Board[GridIndex(1, 1)] = ColorOf('R');
            rules.OnLButtonDown({0, 0});
        }
        recorder.Take();
        doc.DeleteContents();
        EXPECT_EQ(recorder.Take(), row.kills);
        EXPECT_FALSE(doc.Selected);
    }
}

} // namespace
