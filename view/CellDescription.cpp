// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "view/CellDescription.h"

#include "framework/Resources.h"
#include "game/CZuvaltrinDoc.h"
#include "resources/ResourceIds.h"

namespace {

// Puts a cell's position and contents into words in the given language. Contents() decides between
// a ball, a selected ball, a coming ball and a free cell, and CellDescription() sets its answer
// into the sentence with the row and column.
QString BallName(int colour, int language)
{
    return LoadLanguageString(StringId::BallNames + Language::Count * colour, language);
}

QString Contents(const CZuvaltrinDoc& document, bool previewsShown, int language, BoardPoint cell)
{
    const int code = document.Cell(ToGrid(cell));
    if (IsBall(code)) {
        const bool selected = document.Selected && document.Selection() == cell;
        return selected ? LoadLanguageString(StringId::SelectedBall, language).arg(BallName(code, language))
                        : BallName(code, language);
    }
    // With previews hidden, or no coming ball at this cell, it reads as free.
    if (code == CELL_PREVIEW && previewsShown)
        for (const NextBall& ball : document.Next)
            if (ball.Cell() == ToGrid(cell))
                return LoadLanguageString(StringId::ComingBall, language).arg(BallName(ball.Color, language));
    return LoadLanguageString(StringId::FreeCell, language);
}

} // namespace

QString CellDescription(const CZuvaltrinDoc& document, bool previewsShown, int language, BoardPoint cell)
{
    // Rows and columns are spoken from 1, so row 0, column 4 is told as 1 and 5.
    return LoadLanguageString(StringId::CellDescription, language)
        .arg(QString::number(cell.Row + 1), QString::number(cell.Col + 1),
             Contents(document, previewsShown, language, cell));
}
