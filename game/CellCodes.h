// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "game/BoardPoint.h"
#include "resources/ResourceIds.h"

// Cell codes of the board: 0..kColorCount - 1 a ball of that colour, and
// these three.
constexpr int CELL_EMPTY = 9;
constexpr int CELL_WALL = 10;    // the ring around the field; never changes
constexpr int CELL_PREVIEW = 12; // a free cell reserved for a coming ball

// Grid coordinates run 0..10 with the wall ring at 0 and 10; board
// coordinates 0..8 are grid coordinates minus 1.
constexpr int kGridSize = 11;
constexpr int kGridCells = kGridSize * kGridSize;
constexpr int kBoardSize = 9;
constexpr int kBoardCells = kBoardSize * kBoardSize;

// Index into a board with its wall ring; 0 <= row, col < kGridSize.
constexpr int GridIndex(int row, int col)
{
    return row * kGridSize + col;
}

constexpr int GridIndex(GridPoint cell)
{
    return GridIndex(cell.Row, cell.Col);
}

// Index into RemoveMarks.
constexpr int BoardIndex(BoardPoint cell)
{
    return cell.Row * kBoardSize + cell.Col;
}

constexpr bool IsBall(int code)
{
    return code >= 0 && code < kColorCount;
}

// Moves and clicks treat a reserved cell like an empty one.
constexpr bool IsFree(int code)
{
    return code == CELL_EMPTY || code == CELL_PREVIEW;
}
