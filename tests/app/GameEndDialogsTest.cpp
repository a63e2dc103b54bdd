// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CheckGameOver.h"

#include "controls/CSkinButton.h"
#include "dialogs/CBestPlayersDialog.h"
#include "dialogs/CDialogGameEndPrompts.h"
#include "dialogs/CPlayerNameDialog.h"
#include "framework/CProfile.h"
#include "framework/DialogLayout.h"
#include "game/CZuvaltrinDoc.h"
#include "game/CellCodes.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"
#include "skins/CSkin.h"
#include "tests/dialogs/ModalDriver.h"
#include "tests/support/FakeClock.h"

#include <QLineEdit>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

// The end of a game as the player meets it: the real dialogs, answered by
// the test as they come up.
class GameEndDialogsTest : public testing::Test
{
protected:
    // The formula gives 0 to 6, and neighbours differ in every direction: by 1 along a row, 2 down
    // a column, 3 and 1 on the diagonals. So the full board holds no two equal balls side by side.
    void SetUp() override
    {
        // Nothing free: the game is over.
        for (int row = 1; row <= kBoardSize; ++row)
            for (int col = 1; col <= kBoardSize; ++col)
                Document.Board[GridIndex(row, col)] = (2 * row + col) % 7;
        // The tests compare captions, which depend on the language.
        Options.Language = Language::English;
    }

    // Types `name` and confirms it.
    static ModalDriver::Step Confirm(const QString& name, QString* offered = nullptr)
    {
        // The step runs long after this function has returned, so the name is captured by value.
        // The target of `offered` has to live until EndGame is done.
        return [name, offered](QDialog& dialog) {
            // A cast to a reference throws if another dialog comes up, so a wrong order of dialogs
            // can't go unnoticed.
            auto& nameDialog = dynamic_cast<CPlayerNameDialog&>(dialog);
            // Read first, since setText replaces the suggestion.
            if (offered)
                *offered = nameDialog.NameEdit().text();
            nameDialog.NameEdit().setText(name);
            qobject_cast<CSkinButton*>(GetDlgItem(dialog, ControlId::Ok))->click();
        };
    }
    static ModalDriver::Step Cancel(const QString& typed)
    {
        return [typed](QDialog& dialog) {
            // Text is typed before the cancel so that the test can tell whether it was dropped.
            dynamic_cast<CPlayerNameDialog&>(dialog).NameEdit().setText(typed);
            qobject_cast<CSkinButton*>(GetDlgItem(dialog, ControlId::Cancel))->click();
        };
    }
    // Reads the names of the list from the top, then closes it with OK.
    static ModalDriver::Step ReadList(QStringList& names)
    {
        // Holds the caller's list by reference; the list must outlive the EndGame call that runs
        // this step.
        return [&names](QDialog& dialog) {
            const CBestPlayersModel& model = dynamic_cast<CBestPlayersDialog&>(dialog).Model();
            // Emptied first so that one list can serve several games in a row.
            names.clear();
            for (int row = 0; row < model.rowCount(); ++row)
                names << model.index(row, CBestPlayersModel::Player).data().toString();
            qobject_cast<CSkinButton*>(GetDlgItem(dialog, ControlId::Ok))->click();
        };
    }

    // One finished game with `score`, answered by `steps`; the captions of
    // the dialogs that came up.
    QStringList EndGame(int32_t score, std::vector<ModalDriver::Step> steps)
    {
        Document.Score = score;
        Document.SetModifiedFlag(true);
        // Must exist before CheckGameOver is called: the dialogs are modal and have to be answered
        // while that call is still running.
        ModalDriver driver(std::move(steps));
        CDialogGameEndPrompts prompts(Options, Skin);
        CheckGameOver(Document, Options, prompts, [this] { ++NewGames; });
        // Holds for every answer, a cancel included: a finished game leaves nothing to save.
        EXPECT_FALSE(Document.IsModified());
        EXPECT_EQ(driver.Unexpected(), 0) << "a dialog the game should not have shown";
        return driver.Captions();
    }

    FakeClock Clock;
    CZuvaltrinDoc Document{Clock};
    CGameOptions Options;
    CSkin Skin;
    int NewGames = 0;
};

// What the list shows in the player column for an entry nobody has taken yet.
const QString kEmpty = QStringLiteral("* * * * * * * *");

TEST_F(GameEndDialogsTest, ScoreZeroOnAFreshTableWritesNothingButShowsTheList)
{
    QStringList names;
    const QStringList captions = EndGame(0, {Confirm(QStringLiteral("Ann")), ReadList(names)});
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Zuvaltrin"), QStringLiteral("Best gamers")}));
    EXPECT_EQ(Options.Records, CGameOptions().Records);
    EXPECT_EQ(names, QStringList(15, kEmpty));
    EXPECT_EQ(Options.GamerName, QStringLiteral("Ann"));
    EXPECT_EQ(NewGames, 1);
}

TEST_F(GameEndDialogsTest, FirstResultsFillSlotsInOrderAndTheListSortsThem)
{
    QStringList names;
    struct Game
    {
        const char* name;
        int32_t score;
    };
    for (const Game game : {Game{"Ann", 10}, Game{"Bo", 30}, Game{"Cy", 20}}) {
        SCOPED_TRACE(game.name);
        EXPECT_EQ(EndGame(game.score, {Confirm(QString::fromLatin1(game.name)), ReadList(names)}).size(), 2);
        // After 10 Ann leads; after 30 Bo does, and the 20 that follows leaves him on top.
        EXPECT_EQ(names.first(), QString::fromLatin1(game.score == 10 ? "Ann" : "Bo"));
    }
    // Records keep the order of play, 10, 30, 20, while the list shows 30, 20, 10. Sorting is a
    // matter of display and must not move the stored entries.
    EXPECT_EQ(Options.Records[0].Name, QStringLiteral("Ann"));
    EXPECT_EQ(Options.Records[1].Name, QStringLiteral("Bo"));
    EXPECT_EQ(Options.Records[2].Name, QStringLiteral("Cy"));
    EXPECT_EQ(names.mid(0, 4),
              (QStringList{QStringLiteral("Bo"), QStringLiteral("Cy"), QStringLiteral("Ann"), kEmpty}));
    EXPECT_EQ(NewGames, 3);
}

TEST_F(GameEndDialogsTest, EqualToTheWeakestWritesNothing)
{
    // With 5 in all the slots the weakest entry is 5 as well, so another 5 is a tie and not an
    // improvement.
    for (CGamerRecord& record : Options.Records)
        record = {QStringLiteral("Old"), 5, QStringLiteral("01,May, 2001"), QStringLiteral("  0:01:00")};
    const auto before = Options.Records;
    QStringList names;
    EXPECT_EQ(EndGame(5, {Confirm(QStringLiteral("New")), ReadList(names)}).size(), 2);
    EXPECT_EQ(Options.Records, before);
    EXPECT_EQ(names, QStringList(15, QStringLiteral("Old")));
}

TEST_F(GameEndDialogsTest, CancelWritesNothingKeepsTheNameShowsNoListAndStartsAGame)
{
    Options.GamerName = QStringLiteral("Bo");
    // A single step and a single caption: the name dialog comes up and nothing follows it,
    // although 500 would have entered the table.
    EXPECT_EQ(EndGame(500, {Cancel(QStringLiteral("Zed"))}), QStringList{QStringLiteral("Zuvaltrin")})
        << "no list after Cancel";
    EXPECT_EQ(Options.GamerName, QStringLiteral("Bo"));
    EXPECT_EQ(Options.Records, CGameOptions().Records);
    EXPECT_EQ(NewGames, 1);
}

TEST_F(GameEndDialogsTest, NameOfferedIsTheLastConfirmedAlsoAfterARestart)
{
    QStringList names;
    QString offered;
    Options.GamerName = QStringLiteral("Bo");
    EndGame(10, {Confirm(QStringLiteral("Mira"), &offered), ReadList(names)});
    EXPECT_EQ(offered, QStringLiteral("Bo"));
    EndGame(20, {Confirm(QStringLiteral("Mira"), &offered), ReadList(names)});
    EXPECT_EQ(offered, QStringLiteral("Mira"));

    {
        // The inner block ends the life of this profile before a second one with the same names
        // reads the settings back.
        CProfile profile(QStringLiteral("Zuvaltrin2001"), QStringLiteral("Zuvaltrin"));
        Options.Save(profile);
        profile.Flush();
    }
    // Starts from defaults, so the name and the table found in it afterwards can only come from
    // Load.
    CGameOptions restarted;
    CProfile profile(QStringLiteral("Zuvaltrin2001"), QStringLiteral("Zuvaltrin"));
    restarted.Load(profile);
    Options = restarted;
    EndGame(30, {Confirm(QStringLiteral("Mira"), &offered), ReadList(names)});
    EXPECT_EQ(offered, QStringLiteral("Mira"));
    // The games scored 10, 20 and 30, all as Mira. Three such rows on top need the first two
    // results to have survived the reload.
    EXPECT_EQ(names.mid(0, 3), QStringList(3, QStringLiteral("Mira"))) << "the table came back from score.dat";
}

} // namespace
