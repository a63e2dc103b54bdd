// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QColor>

// What a ball is painted against: the colour its soft edges and shadow are
// blended with (the middle of the skin's free cell, since the key colour is
// cut out exactly and leaves no alpha), and the shadow it casts.
struct BallStage
{
    QColor Matte;
    QColor ShadowColor;
    double ShadowOpacity = 0;
};
