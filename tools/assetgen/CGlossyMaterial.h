// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "tools/assetgen/IBallMaterial.h"

// A polished, lacquer-like ball: soft key light from the upper left, a sharp
// specular spot, a faint sky reflection on the rim and warm light bounced up
// from the floor.
class CGlossyMaterial : public IBallMaterial
{
public:
    explicit CGlossyMaterial(const CLinearRgb& base);

    CLinearRgb Shade(double nx, double ny, double nz) const override;
    CLinearRgb SparkColor() const override;

private:
    CLinearRgb Base;
};
