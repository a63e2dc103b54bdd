// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "game/BoardPoint.h"

#include <QString>

class CZuvaltrinDoc;

// What `cell` holds, as a screen reader tells it in
// `language` (0..2): "row 3, column 5: red ball". A reserved cell names its coming
// ball only where the previews are shown.
QString CellDescription(const CZuvaltrinDoc& document, bool previewsShown, int language, BoardPoint cell);
