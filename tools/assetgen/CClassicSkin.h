#pragma once

#include "tools/assetgen/CSkinArt.h"

// The built-in look: glossy balls in light grey hollows on a dark blue felt.
class CClassicSkin
{
public:
    static CSkinArt Art();
};
