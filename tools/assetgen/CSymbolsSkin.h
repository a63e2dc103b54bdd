// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "tools/assetgen/SkinArt.h"

// "Symbols", for colour-blind players: every colour has its own bold sign
// (disc, triangle, square, star, cross, diamond, ring) printed on balls of a
// palette that stays distinct under the common colour deficiencies; balls
// on light slate cells, a quiet dark floor.
class CSymbolsSkin
{
public:
    // `scale` draws every picture with that many pixels per pixel.
    static SkinArt Art(int scale = 1);
};
