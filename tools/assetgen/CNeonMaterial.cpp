// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CNeonMaterial.h"

#include "tools/assetgen/StrictMath.h"

#include <algorithm>
#include <cmath>

// Colours a ball by the distance from its centre, so apart from one fixed glint it looks the same
// all round and ignores nz. Shade covers the disc itself, while Glow, GlowReach and GlowColor
// describe the halo, in the same colour as the tube.
CNeonMaterial::CNeonMaterial(const CLinearRgb& color) : Color(color) {}

CLinearRgb CNeonMaterial::Shade(double nx, double ny, double) const
{
    const double r = std::sqrt(nx * nx + ny * ny);
    // A bell curve that peaks at radius 0.86 and falls to 0.37 at 0.77 and 0.95. The white core
    // below uses the same centre with a narrower width.
    const double tube = StrictMath::Exp(-StrictMath::Pow((r - 0.86) / 0.09, 2));
    const double core = StrictMath::Exp(-StrictMath::Pow((r - 0.86) / 0.035, 2));
    const double fill = 0.22 + 0.25 * r * r;
    CLinearRgb c = Color * (fill + 1.3 * tube);
    c = c.Mixed({1, 1, 1}, 0.55 * core);
    const double glint = StrictMath::Exp(-(StrictMath::Pow(nx + 0.42, 2) + StrictMath::Pow(ny + 0.42, 2)) / 0.012);
    return c.Mixed({1, 1, 1}, 0.75 * glint);
}

double CNeonMaterial::Glow(double distance) const
{
    return 0.75 * StrictMath::Exp(-distance / 1.8);
}

double CNeonMaterial::GlowReach() const
{
    // By this distance Glow has dropped from 0.75 to about 0.05, so ending the halo here leaves
    // only a faint step. A slower fall-off in Glow needs a longer reach.
    return 5;
}

CLinearRgb CNeonMaterial::GlowColor() const
{
    return Color;
}

CLinearRgb CNeonMaterial::SparkColor() const
{
    return Color.Mixed({1, 1, 1}, 0.35);
}
