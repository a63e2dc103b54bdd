// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "tools/assetgen/IBallMaterial.h"

// A turned and stained wooden ball under a thin satin varnish: the stain
// darkens along the growth rings, the light is soft and warm, and the rim
// mirrors the wooden room rather than a blue sky, so it sits on a wooden
// board without a cold halo.
class CWoodMaterial : public IBallMaterial
{
public:
    explicit CWoodMaterial(const CLinearRgb& stain);

    CLinearRgb Shade(double nx, double ny, double nz) const override;
    CLinearRgb SparkColor() const override;

private:
    CLinearRgb Stain;
};
