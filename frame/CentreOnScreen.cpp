// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/CentreOnScreen.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

void CentreOnScreen(QWidget& window)
{
    // Within the room the desktop's panels leave; a window larger than that
    // keeps its top left corner, with the title bar and the menus, inside.
    const QRect room = window.screen()->availableGeometry();
    const QPoint centred = room.center() - QPoint(window.width() / 2, window.height() / 2);
    window.move(std::max(centred.x(), room.left()), std::max(centred.y(), room.top()));
}

void KeepOnScreen(QWidget& window)
{
    const QRect room = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QPoint inside(std::max(frame.left(), room.left()), std::max(frame.top(), room.top()));
    if (inside != frame.topLeft())
        window.move(inside);
}
