// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

// The keys that play on the board: four arrows, one that acts as a left
// press on the cursor's cell (Space or Enter) and one that ends a selection
// (Escape).
enum class EBoardKey {
    Left,
    Right,
    Up,
    Down,
    Press,
    Cancel,
};
