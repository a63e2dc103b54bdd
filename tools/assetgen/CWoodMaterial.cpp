// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CWoodMaterial.h"

#include "tools/assetgen/CLighting.h"
#include "tools/assetgen/StrictMath.h"
#include "tools/assetgen/CVector3.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Growth rings wrapped round a tilted turning axis: a light factor, lower on
// the late-wood bands, with a little wobble so the rings are not ruled.
double Rings(const CVector3& n)
{
    const CVector3 axis = CVector3{0.35, 1.0, 0.25}.Normalized();
    const double along = n.Dot(axis);
    const double across = std::sqrt(std::max(0.0, 1.0 - along * along));
    const double rings =
        across * 6.5 + 0.35 * StrictMath::Sin(along * 9.0) + 0.15 * StrictMath::Sin(along * 23.0 + n.x * 5);
    const double band = StrictMath::Pow(0.5 + 0.5 * StrictMath::Cos(rings * 2 * std::numbers::pi), 6);
    const double fibre = 0.04 * StrictMath::Sin(along * 70.0 + 3 * StrictMath::Sin(across * 11.0));
    return 0.97 - 0.32 * band + fibre;
}

// What the varnish mirrors: the warm lit room above, the dark board below.
CLinearRgb Room(double ny)
{
    const double up = std::clamp((0.2 - ny) / 0.6, 0.0, 1.0);
    return CLinearRgb(0.05, 0.03, 0.015).Mixed({0.55, 0.45, 0.32}, up);
}

} // namespace

CWoodMaterial::CWoodMaterial(const CLinearRgb& stain) : Stain(stain) {}

CLinearRgb CWoodMaterial::Shade(double nx, double ny, double nz) const
{
    const CVector3 n{nx, ny, nz};
    const CLinearRgb wood = Stain * Rings(n);
    const double key = std::clamp((n.Dot(CLighting::Key()) + 0.45) / 1.45, 0.0, 1.0);
    const double bounce = std::max(0.0, n.Dot(CLighting::Bounce()));
    // The oak board throws warm light back up.
    const CLinearRgb boardLight = CLinearRgb(0.45, 0.33, 0.2) * (bounce * bounce);
    CLinearRgb color = wood * (0.10 + 0.92 * StrictMath::Pow(key, 1.5)) + wood * boardLight;

    const double fresnel = 0.02 + 0.22 * StrictMath::Pow(1.0 - nz, 5);
    color = color.Mixed(Room(ny), fresnel);

    // Satin: a broad soft sheen and a small, warm, not too sharp highlight.
    const double s = std::max(0.0, n.Dot(CLighting::HalfVector()));
    const double sheen = 0.55 * StrictMath::Pow(s, 90) + 0.12 * StrictMath::Pow(s, 12);
    return color + CLinearRgb(1.0, 0.93, 0.8) * sheen;
}

CLinearRgb CWoodMaterial::SparkColor() const
{
    // Light sawdust with a touch of the stain.
    return CLinearRgb::FromSrgb(236, 206, 158).Mixed(Stain, 0.25);
}
