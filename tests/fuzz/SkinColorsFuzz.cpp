// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

// The colour file's lines, from any text.
#include "skins/SkinColors.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QRgb fore = kDefaultInfoFore;
    QRgb back = kDefaultInfoBack;
    ParseSkinColors(FuzzBytes(data, size), fore, back);
    return 0;
}
