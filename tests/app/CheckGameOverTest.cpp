// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CheckGameOver.h"

#include "framework/CMessageHandler.h"
#include "game/CZuvaltrinDoc.h"
#include "settings/CGameEndPrompts.h"
#include "settings/CGameOptions.h"
#include "settings/ScoreFile.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestBoard.h"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

#include <array>

namespace {

using Board = Rows;

// Nothing free: balls everywhere.
const Board kFull = {
    "R G B Y N V T R G", "G B Y N V T R G B", "B Y N V T R G B Y", "Y N V T R G B Y N", "N V T R G B Y N V",
    "V T R G B Y N V T", "T R G B Y N V T R", "R G B Y N V T R G", "G B Y N V T R G B",
};
// Full but for three cells reserved for the coming balls.
const Board kReservedOnly = {
    "R G B Y N V T R G", "G B Y N V T R G B", "B Y N V T R G B Y", "Y N V T R G B Y N", "N V T + G B Y N V",
    "V T R G B Y N V T", "T R G B Y N V T R", "R G B + N V T R G", "G B Y N V T R + B",
};
// One empty cell in the far corner.
const Board kOneFree = {
    "R G B Y N V T R G", "G B Y N V T R G B", "B Y N V T R G B Y", "Y N V T R G B Y N", "N V T R G B Y N V",
    "V T R G B Y N V T", "T R G B Y N V T R", "R G B Y N V T R G", "G B Y N V T R G .",
};

// Stands in for the real dialogs so that CheckGameOver runs without a window: it answers at once
// from Confirm and Typed and notes what it was asked. The counters run on from game to game, so a
// test that counts per case sets them back itself.
class FakePrompts : public CGameEndPrompts
{
public:
    bool AskPlayerName(QString& name, int score) override
    {
        ++Asked;
        // Taken before the answer is written, because the same reference brings the suggested name
        // in and carries the typed one out.
        Offered = name;
        OfferedScore = score;
        // A cancel changes the name as well. A caller that stored it without looking at the return
        // value would lose "Bo" and fail CancelWritesNothingAndShowsNoList.
        if (Confirm)
            name = Typed;
        else
            name = QStringLiteral("typed, then cancelled");
        return Confirm;
    }
    void ShowBestPlayers() override { ++Shown; }

    bool Confirm = true;
    QString Typed = QStringLiteral("Anna");
    QString Offered;
    // No test plays for -1, so a prompt that was never called can't pass for one that was offered
    // 0.
    int OfferedScore = -1;
    int Asked = 0;
    int Shown = 0;
};

// The arguments are read in the time zone of the machine. The seconds differ from zone to zone but
// stand for the same local date, so the expected date texts hold wherever the tests run.
int64_t LocalTime(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute)).toSecsSinceEpoch();
}

class CheckGameOverTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Clock.Seconds = LocalTime(2001, 3, 5, 12, 0);
        Options.GamerName = QStringLiteral("Bo");
        // The default board has no empty cell, so EndGame ends a game unless the test sets another
        // board first.
        SetBoard(kFull);
    }

    // The leading :: is needed: inside the class the plain name finds this method, which hides the
    // free function with two parameters.
    void SetBoard(const Board& rows) { ::SetBoard(Document, rows); }

    // One game ending with `score`; true when it asked for the next game.
    bool EndGame(int32_t score)
    {
        Document.Score = score;
        // Set before the call so that a cleared flag afterwards can only come from it; while a
        // cell is still free the flag has to stay set.
        Document.SetModifiedFlag(true);
        NewGames = 0;
        CheckGameOver(Document, Options, Prompts, [this] { ++NewGames; });
        // A callback run twice would also make the result false, so it gets a failure of its own
        // here.
        EXPECT_LE(NewGames, 1);
        return NewGames == 1;
    }

    // Two clocks, so that a test can move the time of day without moving the playing time. Both
    // stand before Document because members are initialised in order of declaration and its
    // initialiser uses them.
    FakeClock Clock;
    FakeClock PlayClock;
    CZuvaltrinDoc Document{Clock, PlayClock};
    CGameOptions Options;
    FakePrompts Prompts;
    int NewGames = 0;
};

TEST_F(CheckGameOverTest, GameEndsOnlyWithoutAnEmptyCell)
{
    struct Case
    {
        const char* name;
        Board board;
        bool over;
    };
    const std::vector<Case> cases = {
        {"one empty cell keeps the game going", kOneFree, false},
        {"reserved cells don't keep it going", kReservedOnly, true},
        {"a full field", kFull, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SetBoard(row.board);
        Prompts.Asked = 0;
        EXPECT_EQ(EndGame(50), row.over);
        EXPECT_EQ(Prompts.Asked, row.over ? 1 : 0);
        EXPECT_EQ(Document.IsModified(), !row.over);
    }
}

TEST_F(CheckGameOverTest, ResultReplacesTheWeakestEntry)
{
    struct Case
    {
        const char* name;
        std::vector<int32_t> scores; // the results of the games played one after another
        // A shorter list leaves the rest at 0, so {1, 2, 3} also demands that slots 3 to 14 are
        // still empty.
        std::array<int, 15> holders; // the game (from 1) whose result each slot holds; 0 empty
    };
    const std::vector<Case> cases = {
        {"a fresh table fills slots 0, 1, 2 in order", {10, 20, 5}, {1, 2, 3}},
        {"score 0 beats no empty entry", {0}, {}},
        {"equal to the weakest writes nothing",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"the lowest-numbered of the weakest goes",
         {9, 9, 3, 9, 9, 3, 9, 9, 9, 9, 9, 9, 9, 9, 9, 4},
         {1, 2, 16, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"a full table keeps the better results",
         {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 100, 101},
         {16, 17, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Each case starts from the default table; the results of the case before would otherwise
        // take part in the search for the weakest.
        Options.Records = CGameOptions().Records;
        Prompts.Shown = 0;
        for (size_t game = 0; game < row.scores.size(); ++game) {
            // The name tells the games apart where scores are equal. In the fourth case games 3
            // and 6 both scored 3, and "game 16" with its 4 has to turn up in slot 2 while slot 5
            // keeps "game 6". In the last case 100 replaces the 5 in slot 0, which makes the 6 in
            // slot 1 the weakest, and that goes for 101.
            Prompts.Typed = QStringLiteral("game %1").arg(game + 1);
            EXPECT_TRUE(EndGame(row.scores[game]));
        }
        for (int slot = 0; slot < 15; ++slot) {
            const int holder = row.holders[slot];
            // An empty slot is compared with a default record, so the test doesn't repeat the
            // placeholder text.
            const QString name = holder == 0 ? CGamerRecord().Name : QStringLiteral("game %1").arg(holder);
            EXPECT_EQ(Options.Records[slot].Name, name) << "slot " << slot;
            EXPECT_EQ(Options.Records[slot].Score, holder == 0 ? 0 : row.scores[holder - 1]) << "slot " << slot;
        }
        // Games that enter nothing count too: the third case plays 16 games, and the list has to
        // come up 16 times.
        EXPECT_EQ(Prompts.Shown, static_cast<int>(row.scores.size())) << "the list follows every OK";
    }
}

TEST_F(CheckGameOverTest, EntryHoldsNameScoreDateAndPlayingTime)
{
    // 300 seconds played earlier and 7 since StartTime make 307, which is 5 minutes and 7 seconds.
    Document.PlayTime = 300;
    Document.StartTime = PlayClock.Seconds - 7;
    EXPECT_TRUE(EndGame(77));
    EXPECT_EQ(Prompts.Offered, QStringLiteral("Bo"));
    EXPECT_EQ(Prompts.OfferedScore, 77) << "the dialog tells the final score";
    EXPECT_EQ(Options.GamerName, QStringLiteral("Anna"));
    const CGamerRecord& entry = Options.Records[0];
    EXPECT_EQ(entry.Name, QStringLiteral("Anna"));
    EXPECT_EQ(entry.Score, 77);
    EXPECT_EQ(entry.GameTime, QStringLiteral("  0:05:07"));
    EXPECT_EQ(entry.Date, QStringLiteral("05,March, 2001"));
}

TEST_F(CheckGameOverTest, TheWallClockSetBackMovesTheDateButNotThePlayingTime)
{
    Document.PlayTime = 300;
    Document.StartTime = PlayClock.Seconds;
    // 300 + 65 = 365 seconds, or 6:05. The wall clock meanwhile goes back 13 hours, from noon to
    // 23:00 the day before, and may show only in the date.
    PlayClock.Seconds += 65;
    Clock.Seconds = LocalTime(2001, 3, 4, 23, 0);
    EXPECT_TRUE(EndGame(77));
    EXPECT_EQ(Options.Records[0].GameTime, QStringLiteral("  0:06:05"));
    EXPECT_EQ(Options.Records[0].Date, QStringLiteral("04,March, 2001"));
}

TEST_F(CheckGameOverTest, DateIsLocalAndEnglish)
{
    struct Case
    {
        const char* name;
        int64_t now;
        const char* date;
    };
    // In a zone an hour or more away from UTC, one of the first two times falls on another UTC
    // day, so a date taken from UTC would fail there.
    const std::vector<Case> cases = {
        {"early morning", LocalTime(2001, 3, 5, 0, 30), "05,March, 2001"},
        {"late evening", LocalTime(2001, 3, 5, 23, 30), "05,March, 2001"},
        {"last day of a year", LocalTime(1999, 12, 31, 12, 0), "31,December, 1999"},
        {"a two-digit day", LocalTime(2024, 9, 17, 12, 0), "17,September, 2024"},
    };
    // The default locale belongs to the whole process. It is copied here and put back at the end,
    // or later tests would run in German.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Clock.Seconds = row.now;
        Options.Records = CGameOptions().Records;
        EndGame(10);
        EXPECT_EQ(Options.Records[0].Date, QString::fromLatin1(row.date));
    }
    QLocale::setDefault(saved);
}

TEST_F(CheckGameOverTest, ATableThatCouldNotBeReadSaysAtTheFirstResultThatItIsNotKept)
{
    struct Case
    {
        const char* name;
        bool unread;
        std::vector<int32_t> scores; // the games played one after another
        int messages;
    };
    const std::vector<Case> cases = {
        {"once, at the first result entered", true, {10, 20, 30}, 1},
        {"not for a result that enters nothing", true, {0, 0}, 0},
        {"at the first that enters something", true, {0, 5, 7}, 1},
        {"never for a table that was read", false, {10, 20}, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Options.Records = CGameOptions().Records;
        Options.ScoreFileUnread =
            row.unread ? std::optional<QString>(QStringLiteral("Permission denied")) : std::nullopt;
        Options.ScoreFileUnreadTold = false;
        QStringList messages;
        {
            const CMessageHandler record([&](const QString& text) { messages << text; });
            for (const int32_t score : row.scores)
                EndGame(score);
        }
        // ASSERT, because messages[0] is read below and must exist. In the third case the 0 enters
        // nothing, the 5 brings the message and the 7 stays quiet.
        ASSERT_EQ(messages.size(), row.messages);
        if (row.messages > 0) {
            EXPECT_TRUE(messages[0].contains(QStringLiteral("only until the game is closed")))
                << messages[0].toStdString();
            EXPECT_TRUE(messages[0].contains(ScoreFilePath()));
        }
    }
}

TEST_F(CheckGameOverTest, CancelWritesNothingAndShowsNoList)
{
    Prompts.Confirm = false;
    // 500 would beat every entry of the empty table, so an unchanged table is due to the cancel
    // alone. The next game is still asked for.
    EXPECT_TRUE(EndGame(500));
    EXPECT_EQ(Options.Records, CGameOptions().Records);
    EXPECT_EQ(Prompts.Shown, 0);
    EXPECT_EQ(Options.GamerName, QStringLiteral("Bo"));
    EXPECT_FALSE(Document.IsModified());
}

} // namespace
