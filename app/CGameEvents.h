// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "game/IGameEvents.h"

class CBackgroundMusic;
class CCommandRouter;
class CGameEndPrompts;
class CGameOptions;
class CZuvaltrinDoc;

// What the rules' news means to the program: a game that begins restarts
// the music; a full board ends the game with its dialogs and starts the
// next one through the New command, as the menu would.
class CGameEvents : public IGameEvents
{
public:
    CGameEvents(CZuvaltrinDoc& document, CGameOptions& options, CBackgroundMusic& music, CGameEndPrompts& prompts,
                const CCommandRouter& router);

    void RestartMusic() override;
    void CheckGameOver() override;

private:
    CZuvaltrinDoc& Document;
    CGameOptions& Options;
    CBackgroundMusic& Music;
    CGameEndPrompts& Prompts;
    const CCommandRouter& Router;
};
