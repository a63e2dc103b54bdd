// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/game/GameTest.h"
#include "tests/support/FakeDocumentPrompts.h"
#include "resources/ResourceIds.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Checks how a game document starts, resets, counts its playing time and answers the save
// commands. Some tests build their own document on fake clocks, the others drive the Doc that the
// fixture holds. Time moves just when a test changes a clock's Seconds, so the expected sums are
// exact. The reset and save tests first spoil the state, then call the document and compare what
// was cleared, kept or written.
const Rows kEmptyField(kBoardSize, ". . . . . . . . .");

// Adds 1 for each wall cell on the outer edge and 0 for other kinds. A grid 11 cells wide has 4 *
// 11 - 4 = 40 edge cells, corners counted once, so a result of 40 means the ring has no gap.
int RingWalls(const CZuvaltrinDoc& doc)
{
    int walls = 0;
    for (int row = 0; row < kGridSize; ++row)
        for (int col = 0; col < kGridSize; ++col)
            if (row == 0 || col == 0 || row == kGridSize - 1 || col == kGridSize - 1)
                walls += doc.Cell(row, col) == CELL_WALL;
    return walls;
}

class ZuvaltrinDocTest : public GameTest
{
};

TEST_F(ZuvaltrinDocTest, AFreshDocumentHoldsAnEmptyFieldInsideTheWallRing)
{
    FakeClock clock;
    const CZuvaltrinDoc doc(clock);
    EXPECT_EQ(BoardRows(doc), kEmptyField);
    EXPECT_EQ(RingWalls(doc), 40);
    EXPECT_EQ(doc.Score, 0);
    EXPECT_EQ(doc.Selected, 0);
    EXPECT_EQ(doc.PlayTime, 0u);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Zuvaltrin game"));
}

TEST_F(ZuvaltrinDocTest, TheRandomSourceIsSeededFromTheClock)
{
    // The clock must be set before the document is made, because the seed is taken during
    // construction.
    Clock.Seconds = 123456;
    CZuvaltrinDoc doc(Clock);
    CRandom expected;
    expected.Seed(123456);
    // Two draws in a row are compared, so the sequence has to agree and not just its first number.
    EXPECT_EQ(doc.Random.Next(), expected.Next());
    EXPECT_EQ(doc.Random.Next(), expected.Next());
}

TEST_F(ZuvaltrinDocTest, ANewDocumentEmptiesTheFieldButLeavesWhatTheOpeningSets)
{
    StartNewGame();
    // front() needs a ball on the board, so the new game has to be started first.
    const Cell ball = CellsWhere(Doc, IsBall).front();
    SelectBall(ball.first, ball.second);
    Doc.Score = 50;
    Doc.PlayTime = 900;
    Doc.SetModifiedFlag();
    // Copies taken before the reset. The previewed balls, the start time and the undo board have
    // to come through OnNewDocument unchanged, while the score, playing time and selection go back
    // to 0.
    const std::array<NextBall, 3> next = {Doc.Next[0], Doc.Next[1], Doc.Next[2]};
    const int64_t startTime = Doc.StartTime;
    const std::vector<int32_t> undoBoard(std::begin(Doc.Undo.Board), std::end(Doc.Undo.Board));

    EXPECT_TRUE(Doc.OnNewDocument());
    EXPECT_EQ(BoardRows(Doc), kEmptyField);
    EXPECT_EQ(RingWalls(Doc), 40);
    EXPECT_EQ(Doc.Score, 0);
    EXPECT_EQ(Doc.PlayTime, 0u);
    EXPECT_EQ(Doc.Selected, 0);
    EXPECT_FALSE(Doc.IsModified());
    // The reset has to record exactly these two entries, in this order. An extra call or a swapped
    // pair fails.
    EXPECT_EQ(Recorder.Take(), (std::vector<std::string>{"kill 1", "kill 2"}));
    EXPECT_EQ((std::array<NextBall, 3>{Doc.Next[0], Doc.Next[1], Doc.Next[2]}), next);
    EXPECT_EQ(Doc.StartTime, startTime);
    EXPECT_EQ(std::vector<int32_t>(std::begin(Doc.Undo.Board), std::end(Doc.Undo.Board)), undoBoard);
}

TEST_F(ZuvaltrinDocTest, ThePlayTimeIsTheBankedSpanPlusTheRunningStretch)
{
    Doc.PlayTime = 100;
    Doc.StartTime = Clock.Seconds;
    Clock.Seconds += 42;
    EXPECT_EQ(Doc.CurrentPlayTime(), 142);
    // Banking moves the 42 seconds into PlayTime and restarts the stretch at the present second.
    // The total therefore stays 100 + 42 = 142; with the old StartTime kept it would read 142 + 42
    // = 184.
    Doc.BankPlayTime();
    EXPECT_EQ(Doc.PlayTime, 142u);
    EXPECT_EQ(Doc.StartTime, Clock.Seconds);
    EXPECT_EQ(Doc.CurrentPlayTime(), 142);
}

// The play time is counted on its own clock: setting the wall clock during a
// game neither takes time away nor adds any, and the count never runs back.
TEST_F(ZuvaltrinDocTest, ThePlayTimeFollowsThePlayClockAloneAndNeverDecreases)
{
    struct Case
    {
        const char* name;
        int64_t wallShift;
        int64_t playShift;
        int64_t current;
    };
    const std::vector<Case> cases = {
        {"the wall clock set an hour back", -3600, 42, 142},
        {"the wall clock set a day ahead", 86400, 42, 142},
        {"the play clock going back", 0, -30, 100},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        FakeClock wall;
        FakeClock play;
        CZuvaltrinDoc doc(wall, play);
        doc.PlayTime = 100;
        doc.StartTime = play.Seconds;
        wall.Seconds += row.wallShift;
        play.Seconds += row.playShift;
        // In the last case 100 - 30 would give 70, but the count has to hold at the banked 100. In
        // the other two the wall shift has no effect and 100 + 42 gives 142.
        EXPECT_EQ(doc.CurrentPlayTime(), row.current);
        doc.BankPlayTime();
        EXPECT_EQ(doc.PlayTime, static_cast<uint32_t>(row.current));
        EXPECT_EQ(&doc.Clock(), &wall) << "dates still come from the wall clock";
    }
}

TEST_F(ZuvaltrinDocTest, TheCommandTableServesSaveAndSaveAs)
{
    struct Case
    {
        const char* name;
        int command;
        bool hasFile;
        bool asks;
    };
    const std::vector<Case> cases = {
        {"Save of a game without a file asks", ForLanguage(CommandId::SaveGame, Language::Russian), false, true},
        {"Save in German of a game with a file", ForLanguage(CommandId::SaveGame, Language::German), true, false},
        {"the framework's Save", CommandId::FileSave, true, false},
        {"Save As asks even with a file", ForLanguage(CommandId::SaveGameAs, Language::Russian), true, true},
        {"Save As in English", ForLanguage(CommandId::SaveGameAs, Language::English), false, true},
        {"Save As in German", ForLanguage(CommandId::SaveGameAs, Language::German), true, true},
    };
    QTemporaryDir dir;
    const QString asked = dir.filePath(QStringLiteral("asked.zvg"));
    const QString existing = dir.filePath(QStringLiteral("existing.zvg"));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Both files go first, so a file found after the command was written by this very case.
        QFile::remove(asked);
        QFile::remove(existing);
        FakePrompts prompts;
        prompts.SavePath = asked;
        Doc.SetPrompts(&prompts);
        Doc.SetPathName(row.hasFile ? existing : QString());
        Doc.SetModifiedFlag();

        EXPECT_TRUE(Doc.OnCmdMsg(row.command));
        EXPECT_EQ(prompts.Asked.size(), row.asks ? 1 : 0);
        // The size of a missing file is 0, so a save that went to the wrong one of the two paths
        // fails here too.
        EXPECT_EQ(QFile(row.asks ? asked : existing).size(), 553);
        EXPECT_FALSE(Doc.IsModified());
        // The prompts live for one pass of the loop while Doc outlives them, so the pointer is
        // taken back before they are destroyed.
        Doc.SetPrompts(nullptr);
    }
    // Just outside both ranges, and a command the document leaves to others.
    for (const int unserved : {CommandId::SaveGame - 1, LastOfRange(CommandId::SaveGame) + 1, CommandId::SaveGameAs - 1,
                               LastOfRange(CommandId::SaveGameAs) + 1, CommandId::NewGame})
        EXPECT_FALSE(Doc.OnCmdMsg(unserved)) << unserved;
}

} // namespace
