// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "game/CGameRules.h"
#include "game/CRuleSettings.h"
#include "game/CZuvaltrinDoc.h"
#include "tests/support/BoardRecorder.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestBoard.h"

#include <gtest/gtest.h>

#include <array>

// Every sound on, walks and previews shown, and a different pause for each
// animation, so the record tells them apart.
inline CRuleSettings Lively()
{
    CRuleSettings settings;
    settings.OnSound = 1;
    settings.SoundSelect = 1;
    settings.SoundRemove = 1;
    settings.SoundMove = 1;
    settings.ShowNextStep = 1;
    settings.ShowMove = 1;
    settings.SleepExplosion = 50;
    settings.SleepJump = 30;
    settings.SleepMove = 40;
    settings.SleepBorn = 20;
    return settings;
}

// What a game carries from one click to the next.
struct GameState
{
    Rows Board;
    int Score;
    std::array<NextBall, 3> Next;
    uint32_t PlayTime;
    int64_t StartTime;
    int Selected;
};

inline GameState Capture(const CZuvaltrinDoc& doc)
{
    return {BoardRows(doc), doc.Score,     {doc.Next[0], doc.Next[1], doc.Next[2]},
            doc.PlayTime,   doc.StartTime, doc.Selected};
}

inline void ExpectSameGame(const GameState& expected, const GameState& actual)
{
    EXPECT_EQ(expected.Board, actual.Board);
    EXPECT_EQ(expected.Score, actual.Score);
    EXPECT_EQ(expected.Next, actual.Next);
    EXPECT_EQ(expected.PlayTime, actual.PlayTime);
    EXPECT_EQ(expected.StartTime, actual.StartTime);
    EXPECT_EQ(expected.Selected, actual.Selected);
}

// One document with its rules over a recording board; the random source is
// seeded, so every game plays the same.
class GameTest : public testing::Test
{
protected:
    GameTest() { Doc.Random.Seed(1); }

    // Selects the ball at board (row, col) and forgets what that recorded.
    void SelectBall(int row, int col)
    {
        Rules.OnLButtonDown({row, col});
        Recorder.Take();
    }

    // A new game as the framework starts one.
    void StartNewGame()
    {
        Doc.OnNewDocument();
        Rules.OnInitialUpdate();
        Recorder.Take();
    }

    FakeClock Clock;
    CZuvaltrinDoc Doc{Clock};
    CRuleSettings Settings = Lively();
    BoardRecorder Recorder;
    CGameRules Rules{Doc, Settings, Recorder, Recorder};
};
