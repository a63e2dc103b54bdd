// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "game/BoardPoint.h"

// The keyboard's cell on the board. It starts on the centre cell, stops at
// the edges, follows the cell last clicked, and is seen only while Shown:
// from the first key on until the next mouse press.
class CBoardCursor
{
public:
    static constexpr BoardPoint kCentre{4, 4};

    // Back to the centre cell; shown or not as before.
    void Reset() { TheCell = kCentre; }
    void Place(BoardPoint cell) { TheCell = cell; }
    // One cell by (dRow, dCol); false, and no move, at an edge.
    bool Move(int dRow, int dCol);
    void SetShown(bool shown) { IsShown = shown; }

    BoardPoint Cell() const { return TheCell; }
    bool Shown() const { return IsShown; }
    // Whether the frame is seen on `cell`.
    bool Frames(BoardPoint cell) const { return IsShown && cell == TheCell; }

private:
    BoardPoint TheCell = kCentre;
    bool IsShown = false;
};
