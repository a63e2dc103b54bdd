// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "tools/assetgen/CLinearRgb.h"
#include "tools/assetgen/CVector3.h"

// The one light set-up every ball of every skin shares, so that all pictures
// agree on where the light comes from: the upper left, slightly in front.
class CLighting
{
public:
    static CVector3 Key();
    static CVector3 HalfVector();
    // Light thrown back up from the board, from the lower right.
    static CVector3 Bounce();
    // What a mirror-like rim reflects: bright sky above, dark floor below.
    static CLinearRgb Environment(double ny);
};
