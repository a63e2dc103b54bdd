#include "view/CellDescription.h"

#include "framework/LanguageStrings.h"
#include "game/CZuvaltrinDoc.h"
#include "resources/ResourceIds.h"

namespace {

QString BallName(int colour, int language)
{
    return LoadLanguageString(StringId::BallNames + Language::Count * colour, language);
}

QString Contents(const CZuvaltrinDoc& document, bool previewsShown, int language, int row, int col)
{
    const int code = document.Cell(row + 1, col + 1);
    if (IsBall(code)) {
        const bool selected = document.Selected && document.SelRow == row && document.SelCol == col;
        return selected ? LoadLanguageString(StringId::SelectedBall, language).arg(BallName(code, language))
                        : BallName(code, language);
    }
    if (code == CELL_PREVIEW && previewsShown)
        for (const NextBall& ball : document.Next)
            if (ball.Row == row + 1 && ball.Col == col + 1)
                return LoadLanguageString(StringId::ComingBall, language).arg(BallName(ball.Color, language));
    return LoadLanguageString(StringId::FreeCell, language);
}

} // namespace

QString CellDescription(const CZuvaltrinDoc& document, bool previewsShown, int language, int row, int col)
{
    return LoadLanguageString(StringId::CellDescription, language)
        .arg(QString::number(row + 1), QString::number(col + 1),
             Contents(document, previewsShown, language, row, col));
}
