#pragma once

#include "tools/assetgen/CSkinArt.h"

// "Oak": a wooden board with turned, stained red and blue balls. It leaves
// the other balls to the built-in pictures and has no colour file.
class COakSkin
{
public:
    static CSkinArt Art();
};
