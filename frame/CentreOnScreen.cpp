// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/CentreOnScreen.h"

#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    window.move(screen.center() - QPoint(window.width() / 2, window.height() / 2));
}
