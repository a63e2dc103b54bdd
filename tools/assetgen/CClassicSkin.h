// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "tools/assetgen/SkinArt.h"

// The built-in look: glossy balls in light grey hollows on a dark blue felt.
class CClassicSkin
{
public:
    // `scale` draws the backgrounds with that many pixels per pixel.
    static SkinArt Art(int scale = 1);
};
