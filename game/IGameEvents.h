// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

// What the rules tell the game around them: a game begins (its music
// restarts) and a game is over.
class IGameEvents
{
public:
    virtual ~IGameEvents() = default;

    // Reopens the background music and starts it (a new or opened game).
    virtual void RestartMusic() = 0;
    // A reservation found no free cell: the end-of-game step.
    virtual void CheckGameOver() = 0;
};
