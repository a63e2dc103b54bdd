#pragma once

#include "tools/assetgen/CSkinArt.h"

// "Neon": flat glowing balls in dark cells on a faintly lit grid.
class CNeonSkin
{
public:
    // `scale` draws every picture with that many pixels per pixel.
    static CSkinArt Art(int scale = 1);
};
