// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

// A cell in grid coordinates, 0..10: the field is rows and columns 1..9
// inside the wall ring.
struct GridPoint
{
    int Row;
    int Col;

    bool operator==(const GridPoint&) const = default;
};
