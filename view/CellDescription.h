#pragma once

#include <QString>

class CZuvaltrinDoc;

// What board cell (row, col), 0..8, holds, as a screen reader tells it in
// `language`: "row 3, column 5: red ball". A reserved cell names its coming
// ball only where the previews are shown.
QString CellDescription(const CZuvaltrinDoc& document, bool previewsShown, int language, int row, int col);
