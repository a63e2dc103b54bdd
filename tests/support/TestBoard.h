// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CZuvaltrinDoc;

// A board as nine rows of nine cells separated by blanks, for example
// "R R R R . . . . .": R G B Y N(brown) V T a ball, "." free, "+" reserved.
using Rows = std::vector<std::string>;

// Fills the field of `doc` inside its wall ring. The reserved cells, in
// reading order, become the cells of Next[0], Next[1], Next[2]; their
// colours stay as they were.
void SetBoard(CZuvaltrinDoc& doc, const Rows& rows);
Rows BoardRows(const CZuvaltrinDoc& doc);
// The colours of the coming balls, one letter per slot from slot 0.
void SetComingColors(CZuvaltrinDoc& doc, const std::string& letters);

// A cell in board coordinates: row, column.
using Cell = std::pair<int, int>;
// The field cells whose code `match` accepts, in reading order.
std::vector<Cell> CellsWhere(const CZuvaltrinDoc& doc, const std::function<bool(int code)>& match);

// The letter of a cell code: a colour letter, '.', '+', '#' for the wall.
char CodeLetter(int code);
int ColorOf(char letter);
