// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/desktopart/CDesktopArt.h"

#include "framework/CClock.h"
#include "game/CGameRules.h"
#include "game/CellCodes.h"
#include "game/CZuvaltrinDoc.h"
#include "settings/CGameOptions.h"
#include "skins/CSkin.h"
#include "tools/desktopart/CStillGameEvents.h"
#include "view/CZuvaltrinView.h"

#include <QCoreApplication>

#include <array>

namespace {

// A game well under way: colours by their initial (Red, Green, Blue, Yellow,
// bRown, Violet, Turquoise), "+" a cell that a coming ball has reserved.
constexpr std::array<const char*, kBoardSize> kBoard = {
    "R . . G . . B . Y", ". R . . . V . . .", ". . R . T . + . .", "Y . . R . . . G .", ". B . . . W . . .",
    ". . . V V V . T .", "G . + . . . . . B", ". . T . Y . W + .", "V . . B . . . . R",
};
// The first two numbers are the row and column, from 1, of a "+" in kBoard, and must move with it:
// {3, 7, 2} belongs to the seventh mark of the third string. The last, read as in CellCode, gives
// blue, red and turquoise.
constexpr std::array<NextBall, 3> kComing = {{{3, 7, 2}, {7, 3, 0}, {8, 8, 6}}};

// Brown is 'W', as 'B' is blue and 'R' red. Any unknown mark, not just '.', gives an empty cell.
int CellCode(char mark)
{
    switch (mark) {
    case 'R': return 0;
    case 'G': return 1;
    case 'B': return 2;
    case 'Y': return 3;
    case 'W': return 4;
    case 'V': return 5;
    case 'T': return 6;
    case '+': return CELL_PREVIEW;
    default: return CELL_EMPTY;
    }
}

void SetUpGame(CZuvaltrinDoc& document)
{
    // The document's grid counts from 1, the strings from 0 with a space after each mark: column 7
    // is read from character 12.
    for (int row = 1; row <= kBoardSize; ++row)
        for (int col = 1; col <= kBoardSize; ++col)
            document.Board[GridIndex(row, col)] = CellCode(kBoard[row - 1][2 * (col - 1)]);
    for (int slot = 0; slot < 3; ++slot)
        document.Next[slot] = kComing[slot];
    document.Score = 142;
    document.PlayTime = 754;
    document.StartTime = document.Clock().Now();
}

} // namespace

// Builds a real game in local objects. The document, options and skin are declared before the view
// made from them, so they outlive it.
QImage CDesktopArt::Screenshot()
{
    CGameOptions options;
    options.ShowNextStep = 1;
    CZuvaltrinDoc document(CClock::System());
    SetUpGame(document);
    CSkin skin;
    skin.Load(QString());
    CZuvaltrinView view(document, options, skin);
    CStillGameEvents events;
    CGameRules rules(document, options, view, events);
    // The rules are constructed with the view, so the view can only be given them afterwards.
    view.SetRules(&rules);
    view.resize(684, 570);
    view.show();
    // Delivers the pending show and resize events before the board is repainted and grabbed.
    QCoreApplication::processEvents();
    view.RepaintAll();
    view.ShowScore(document.Score);
    view.ShowPlayTime();
    // The grab follows the screen's device pixel ratio: at 2, the picture is 1368 × 1140 pixels.
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Three balls of a line on a 16 × 16 grid, with room for the fourth.
QByteArray CDesktopArt::SymbolicIcon()
{
    // The circles lie on the rising diagonal, 5 units apart both ways. The two paths are corner
    // brackets, the second being the first turned by 180° about the centre, 8, 8.
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">\n"
        "  <g fill=\"#2e3436\">\n"
        "    <circle cx=\"3\" cy=\"13\" r=\"2.5\"/>\n"
        "    <circle cx=\"8\" cy=\"8\" r=\"2.5\"/>\n"
        "    <circle cx=\"13\" cy=\"3\" r=\"2.5\"/>\n"
        "    <path d=\"M 1 1 h 5 v 1.5 h -3.5 v 3.5 h -1.5 z\"/>\n"
        "    <path d=\"M 15 15 h -5 v -1.5 h 3.5 v -3.5 h 1.5 z\"/>\n"
        "  </g>\n"
        "</svg>\n");
}
