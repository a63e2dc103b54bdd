// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "game/CBoardCursor.h"

#include "game/CellCodes.h"

bool CBoardCursor::Move(int dRow, int dCol)
{
    const BoardPoint next{TheCell.Row + dRow, TheCell.Col + dCol};
    // Checked before it is stored: from row 0 a step of -1 gives row -1, and TheCell stays as it
    // was.
    if (next.Row < 0 || next.Row >= kBoardSize || next.Col < 0 || next.Col >= kBoardSize)
        return false;
    TheCell = next;
    return true;
}
