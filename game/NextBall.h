// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "game/GridPoint.h"

#include <cstdint>

// How many balls are announced, and arrive after a move that removes nothing.
constexpr int kNextBallCount = 3;

// One coming ball: its reserved cell in grid coordinates (1..9) and colour.
struct NextBall
{
    int32_t Row;
    int32_t Col;
    int32_t Color;

    GridPoint Cell() const { return {Row, Col}; }

    bool operator==(const NextBall&) const = default;
};
