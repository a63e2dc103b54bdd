// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "game/IGameEvents.h"

// The game around a screenshot's rules: no music, and no game comes to an
// end while the picture is taken.
class CStillGameEvents : public IGameEvents
{
public:
    void RestartMusic() override;
    void CheckGameOver() override;
};
