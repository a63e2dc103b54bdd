// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/GamePalette.h"

#include <QStyle>
#include <QWidget>

void KeepGamePalette(QWidget& widget)
{
    widget.setPalette(widget.style()->standardPalette());
}
