#pragma once

#include "tools/assetgen/CSkinArt.h"

// The built-in look: glossy balls in light grey hollows on a dark blue felt.
class CClassicSkin
{
public:
    // `scale` draws the backgrounds with that many pixels per pixel.
    static CSkinArt Art(int scale = 1);
};
