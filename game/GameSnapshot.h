// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "game/CellCodes.h"
#include "game/NextBall.h"

#include <cstdint>

// What undo brings back: the board with its wall ring, the score and the
// coming balls.
struct GameSnapshot
{
    int32_t Board[kGridCells] = {};
    int32_t Score = 0;
    NextBall Next[kNextBallCount] = {};
};
