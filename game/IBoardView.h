// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <cstdint>

struct BoardPoint;
struct TurnOutcome;

// What the rules need from the window that shows the game. Every drawing
// reaches the screen at once, so an animation is seen frame by frame while
// the rules pause between frames.
class IBoardView
{
public:
    virtual ~IBoardView() = default;

    // The free tile with image `image` (0..11) of ball colour `code` on top;
    // CELL_EMPTY and CELL_PREVIEW draw the bare tile.
    virtual void DrawCell(BoardPoint cell, int code, int image) = 0;
    virtual void DrawFreeTile(BoardPoint cell) = 0;
    virtual void ShowScore(int score) = 0;
    // The time display shows the document's current play time.
    virtual void ShowPlayTime() = 0;
    // Repaints the whole board from the document.
    virtual void RepaintAll() = 0;
    // A move has ended (before a full board ends the game); the score
    // already shows its lines.
    virtual void ShowTurnOutcome(const TurnOutcome& outcome) = 0;

    // Blocks for `milliseconds`; input that arrives meanwhile waits its turn.
    // False when the pause was cut short because the program is ending: the
    // rules then stop where they are.
    virtual bool Sleep(uint32_t milliseconds) = 0;
    // Plays built-in sound `id` without waiting; the caller checked the gate.
    virtual void PlayWaveResource(int id) = 0;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;

    // Timer 1 bounces the selected ball, timer 2 ticks the play clock.
    // SetTimer returns a non-zero value on success.
    virtual int SetTimer(int id, uint32_t periodMilliseconds) = 0;
    virtual void KillTimer(int id) = 0;
};
