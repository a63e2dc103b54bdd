// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QByteArray>
#include <QImage>

// The pictures the desktop shows of the game beside its icons: a screenshot
// of the board in the middle of a game, drawn by the game's own view, and
// the symbolic icon, one colour on nothing, for panels and dark themes.
class CDesktopArt
{
public:
    // Needs a QApplication.
    static QImage Screenshot();
    static QByteArray SymbolicIcon();
};
