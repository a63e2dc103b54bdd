// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class QString;

// The two dialogs of a finished game.
class CGameEndPrompts
{
public:
    virtual ~CGameEndPrompts() = default;
    // Offers `name` for editing after a game that ended with `score`; true
    // when confirmed (then `name` holds it).
    virtual bool AskPlayerName(QString& name, int score) = 0;
    virtual void ShowBestPlayers() = 0;
};
