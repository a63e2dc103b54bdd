// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CLighting.h"

#include <algorithm>

// Supplies the fixed light directions, as unit vectors, and the colour a reflection picks up. Y
// points down and z towards the viewer, so Key's negative x and y mean the upper left. HalfVector
// is derived from Key and a straight-on view, so the highlight follows when Key changes.
CVector3 CLighting::Key()
{
    return CVector3{-0.5, -0.62, 0.6}.Normalized();
}

CVector3 CLighting::HalfVector()
{
    return (Key() + CVector3{0, 0, 1}).Normalized();
}

CVector3 CLighting::Bounce()
{
    return CVector3{0.35, 0.85, 0.35}.Normalized();
}

CLinearRgb CLighting::Environment(double ny)
{
    // All sky at ny of -0.3 or less, all floor from 0.2 up, and an even mix at -0.05.
    const double skyness = std::clamp((0.2 - ny) / 0.5, 0.0, 1.0);
    return CLinearRgb(0.05, 0.05, 0.06).Mixed({0.85, 0.9, 1.0}, skyness);
}
