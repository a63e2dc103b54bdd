// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/support/TestBoard.h"

#include "game/CZuvaltrinDoc.h"

#include <stdexcept>
#include <string_view>

namespace {

// Translates between boards written as text and the cells of a document, so tests can set up and
// compare positions readably. A letter's place in this string is its colour code, R being 0 and T
// 6, and both directions rely on it. Text that can't be read throws std::invalid_argument.
constexpr std::string_view kColorLetters = "RGBYNVT";

} // namespace

int ColorOf(char letter)
{
    const size_t color = kColorLetters.find(letter);
    if (color == std::string_view::npos)
        throw std::invalid_argument(std::string("not a colour letter: ") + letter);
    return static_cast<int>(color);
}

char CodeLetter(int code)
{
    switch (code) {
    case CELL_EMPTY: return '.';
    case CELL_PREVIEW: return '+';
    case CELL_WALL: return '#';
    // The string view doesn't check its index, so only ball codes may reach it.
    default: return IsBall(code) ? kColorLetters[static_cast<size_t>(code)] : '?';
    }
}

void SetBoard(CZuvaltrinDoc& doc, const Rows& rows)
{
    if (rows.size() != kBoardSize)
        throw std::invalid_argument("a board has nine rows");
    int slot = 0;
    for (int row = 0; row < kBoardSize; ++row) {
        const std::string& text = rows[static_cast<size_t>(row)];
        // Nine cells and eight separators make 17 characters. What the separators are isn't
        // checked.
        if (text.size() != 2 * kBoardSize - 1)
            throw std::invalid_argument("a row has nine cells: " + text);
        for (int col = 0; col < kBoardSize; ++col) {
            const char letter = text[static_cast<size_t>(2 * col)];
            // The text counts from 0 and the document from 1, inside the wall: the first letter
            // goes to cell (1, 1).
            int32_t& cell = doc.Board[GridIndex(row + 1, col + 1)];
            if (letter == '.') {
                cell = CELL_EMPTY;
            } else if (letter == '+') {
                cell = CELL_PREVIEW;
                // Next has three slots to fill here. With fewer '+' cells the remaining slots keep
                // their old places.
                if (slot == 3)
                    throw std::invalid_argument("a board has three reserved cells at most");
                doc.Next[slot].Row = row + 1;
                doc.Next[slot++].Col = col + 1;
            } else {
                cell = ColorOf(letter);
            }
        }
    }
}

void SetComingColors(CZuvaltrinDoc& doc, const std::string& letters)
{
    // Letters after the third are ignored, and slots without a letter keep their colour.
    for (size_t slot = 0; slot < letters.size() && slot < 3; ++slot)
        doc.Next[slot].Color = ColorOf(letters[slot]);
}

Rows BoardRows(const CZuvaltrinDoc& doc)
{
    Rows rows;
    for (int row = 1; row <= kBoardSize; ++row) {
        std::string text;
        for (int col = 1; col <= kBoardSize; ++col) {
            if (col > 1)
                text += ' ';
            text += CodeLetter(doc.Cell(row, col));
        }
        rows.push_back(text);
    }
    return rows;
}

std::vector<Cell> CellsWhere(const CZuvaltrinDoc& doc, const std::function<bool(int code)>& match)
{
    std::vector<Cell> cells;
    for (int row = 0; row < kBoardSize; ++row)
        for (int col = 0; col < kBoardSize; ++col)
            if (match(doc.Cell(row + 1, col + 1)))
                cells.emplace_back(row, col);
    return cells;
}
