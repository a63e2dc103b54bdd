// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

// What one move did, told once its last ball has come to rest: the balls
// its lines removed (crossing runs count once) and the coming balls that
// arrived on the board, which may have removed lines of their own.
struct TurnOutcome
{
    int Removed = 0;
    int Arrived = 0;

    bool operator==(const TurnOutcome&) const = default;
};
