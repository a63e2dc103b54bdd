// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CGlossyMaterial.h"

#include "tools/assetgen/CLighting.h"
#include "tools/assetgen/StrictMath.h"

#include <algorithm>
#include <cmath>

// Computes the linear-light colour of one point on a ball from its surface normal. Shade works in
// layers whose order matters: key and bounced light tinted by the base, then the reflected
// environment, then a darker rim, and last white highlights that the rim factor must not dim. The
// sum may exceed 1, and CLinearRgb clamps it only on conversion to 8 bits.
CGlossyMaterial::CGlossyMaterial(const CLinearRgb& base) : Base(base) {}

CLinearRgb CGlossyMaterial::Shade(double nx, double ny, double nz) const
{
    const CLinearRgb& base = Base;
    const CVector3 n{nx, ny, nz};
    // The light wraps past the edge of the lit half: a dot product of 0 still gives 0.23, and only
    // -0.3 or less gives 0.
    const double key = std::clamp((n.Dot(CLighting::Key()) + 0.3) / 1.3, 0.0, 1.0);
    const double bounce = std::max(0.0, n.Dot(CLighting::Bounce()));
    CLinearRgb color = base * (0.07 + 0.95 * StrictMath::Pow(key, 1.3)) + base * (0.5 * bounce * bounce);

    const double fresnel = 0.03 + 0.55 * StrictMath::Pow(1.0 - nz, 4);
    color = color.Mixed(CLighting::Environment(ny), fresnel);

    // Darkens only the outer rim: the factor is 1 from nz 0.3 up, 0.85 at 0.15 and 0.7 at 0.
    color = color * (0.7 + 0.3 * std::clamp(nz / 0.3, 0.0, 1.0));

    const double s = std::max(0.0, n.Dot(CLighting::HalfVector()));
    const double specular = 2.2 * StrictMath::Pow(s, 220) + 0.3 * StrictMath::Pow(s, 22);
    return color + CLinearRgb(1, 1, 1) * specular;
}

CLinearRgb CGlossyMaterial::SparkColor() const
{
    return Base.Mixed({1, 1, 1}, 0.55);
}
