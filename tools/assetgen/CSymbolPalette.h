// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QColor>

// The ball colours of the "Symbols" skin: seven colours chosen to stay apart
// for players with any of the three common kinds of colour blindness
// (protanopia, deuteranopia, tritanopia) as well as for everyone else.
class CSymbolPalette
{
public:
    static QColor Color(int colour);
};
