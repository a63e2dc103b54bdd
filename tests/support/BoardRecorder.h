// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "game/IBoardView.h"
#include "game/IGameEvents.h"
#include "game/TurnOutcome.h"

#include <string>
#include <string_view>
#include <vector>

// A board view that writes every call down in order, one line each:
// "cell 3,4 R/6", "tile 3,4", "score 45", "playtime", "repaint",
// "sleep 50", "sound Remove", "wait on", "wait off", "timer 1 30", "kill 1",
// "music", "gameover"; a pause cut short is "sleep 50 cut". Ball codes
// print as board letters, the game's sounds by their SoundId name. The outcomes of moves are kept apart in Turns,
// so the drawing records read as the board's pictures alone.
class BoardRecorder : public IBoardView, public IGameEvents
{
public:
    void DrawCell(BoardPoint cell, int code, int image) override;
    void DrawFreeTile(BoardPoint cell) override;
    void ShowScore(int score) override;
    void ShowPlayTime() override;
    void RepaintAll() override;
    void ShowTurnOutcome(const TurnOutcome& outcome) override;
    bool Sleep(uint32_t milliseconds) override;
    void PlayWaveResource(int id) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    int SetTimer(int id, uint32_t periodMilliseconds) override;
    void KillTimer(int id) override;
    void RestartMusic() override;
    void CheckGameOver() override;

    // The calls so far; the record starts afresh.
    std::vector<std::string> Take();
    // How many recorded calls begin with `prefix`.
    int Count(std::string_view prefix) const;

    std::vector<std::string> Calls;
    std::vector<TurnOutcome> Turns;
    // What SetTimer returns.
    int TimerResult = 1;
    // How many pauses run to their end before one is cut short, as when
    // the program is told to end; -1: none is.
    int PausesToEnd = -1;
};
