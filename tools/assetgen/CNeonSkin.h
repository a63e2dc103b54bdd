// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "tools/assetgen/SkinArt.h"

// "Neon": flat glowing balls in dark cells on a faintly lit grid.
class CNeonSkin
{
public:
    // `scale` draws every picture with that many pixels per pixel.
    static SkinArt Art(int scale = 1);
};
