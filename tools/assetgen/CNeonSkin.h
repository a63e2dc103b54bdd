#pragma once

#include "tools/assetgen/CSkinArt.h"

// "Neon": flat glowing balls in dark cells on a faintly lit grid.
class CNeonSkin
{
public:
    static CSkinArt Art();
};
