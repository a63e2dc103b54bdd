// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "tools/assetgen/SkinArt.h"

// "Oak": a plank floor with oak cells and turned, stained wooden balls in
// all seven colours; amber digits on black, which the title shares.
class COakSkin
{
public:
    // `scale` draws every picture with that many pixels per pixel.
    static SkinArt Art(int scale = 1);
};
