// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CGameEvents.h"

#include "framework/CCmdTarget.h"
#include "framework/CCommandRouter.h"
#include "game/CZuvaltrinDoc.h"
#include "settings/CGameEndPrompts.h"
#include "settings/CGameOptions.h"
#include "sound/CAudio.h"
#include "sound/CBackgroundMusic.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestBoard.h"

#include <gtest/gtest.h>

namespace {

// A command target that only counts the New command.
class NewGameCounter : public CCmdTarget
{
public:
    NewGameCounter()
    {
        // The range starts and ends at 32800, so no other command number raises Count.
        OnCommand(32800, 32800, [this] { ++Count; });
    }
    int Count = 0;
};

// Confirms the name offered and counts the lists shown.
class ConfirmingPrompts : public CGameEndPrompts
{
public:
    // Answers yes without writing to the name, so the one taken from GamerName goes into the table
    // as it was offered.
    bool AskPlayerName(QString&, int) override { return true; }
    void ShowBestPlayers() override { ++Shown; }
    int Shown = 0;
};

TEST(GameEventsTest, AFullBoardEndsTheGameThroughTheNewCommand)
{
    FakeClock clock;
    CZuvaltrinDoc document(clock);
    CGameOptions options;
    CAudio audio;
    CBackgroundMusic music(audio, {options.OnMusic, options.Mute, options.BackgroundMusic});
    ConfirmingPrompts prompts;
    NewGameCounter newGame;
    CCommandRouter router;
    // With the counter as the only target, a count of one shows that the command came through this
    // router.
    router.SetTargets({&newGame});
    CGameEvents events(document, options, music, prompts, router);

    // Nine rows of nine balls leave no empty cell, which is what ends the game.
    SetBoard(document, Rows(9, "R G B Y N V T R G"));
    options.GamerName = QStringLiteral("Ann");
    document.Score = 50;
    // Set by hand so that the check below proves the end of the game cleared the flag.
    document.SetModifiedFlag(true);
    events.CheckGameOver();
    EXPECT_EQ(newGame.Count, 1);
    EXPECT_EQ(prompts.Shown, 1);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(options.Records[0].Name, QStringLiteral("Ann"));
}

} // namespace
