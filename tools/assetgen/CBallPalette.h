// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QColor>

// The seven ball colours, chosen to be told apart at a glance (also by most
// colour-blind players: they differ in lightness as well as in hue).
class CBallPalette
{
public:
    static QColor Color(int colour);
};
