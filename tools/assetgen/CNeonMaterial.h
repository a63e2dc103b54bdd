// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "tools/assetgen/IBallMaterial.h"

// A flat disc of light: a dim core, a glowing tube along the rim with a
// white-hot centre line, a halo around it and one small glint.
class CNeonMaterial : public IBallMaterial
{
public:
    explicit CNeonMaterial(const CLinearRgb& color);

    CLinearRgb Shade(double nx, double ny, double nz) const override;
    double Glow(double distance) const override;
    double GlowReach() const override;
    CLinearRgb GlowColor() const override;
    CLinearRgb SparkColor() const override;

private:
    CLinearRgb Color;
};
