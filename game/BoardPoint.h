// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "game/GridPoint.h"

// A field cell in board coordinates, 0..8: what the view draws and the
// mouse hits. The grid is the board framed by the wall ring.
struct BoardPoint
{
    int Row;
    int Col;

    bool operator==(const BoardPoint&) const = default;
};

constexpr GridPoint ToGrid(BoardPoint cell)
{
    return {cell.Row + 1, cell.Col + 1};
}

constexpr BoardPoint ToBoard(GridPoint cell)
{
    return {cell.Row - 1, cell.Col - 1};
}
