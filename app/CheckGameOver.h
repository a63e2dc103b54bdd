// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <functional>

class CGameEndPrompts;
class CGameOptions;
class CZuvaltrinDoc;

// The end of a game, reached when a reservation found no free cell. Does
// nothing while a free cell is left. Otherwise asks for the player's name,
// enters a result that beats the weakest entry (the first one entered into
// a table that could not be read also tells that it is not kept), shows the
// best players, clears the modified flag and calls `issueNewGame` (command
// 32800).
void CheckGameOver(CZuvaltrinDoc& document, CGameOptions& options, CGameEndPrompts& prompts,
                   const std::function<void()>& issueNewGame);
