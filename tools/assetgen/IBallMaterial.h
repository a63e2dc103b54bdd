// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "tools/assetgen/CLinearRgb.h"

// The look of one ball's surface. Normals are unit vectors in view space:
// x to the right, y downwards, z towards the viewer.
class IBallMaterial
{
public:
    virtual ~IBallMaterial() = default;

    virtual CLinearRgb Shade(double nx, double ny, double nz) const = 0;
    // Glow around the ball, `distance` pixels outside its edge: the opacity
    // 0..1 of `GlowColor()`. Most balls don't glow.
    virtual double Glow(double distance) const { return distance < 0 ? 1 : 0; }
    virtual double GlowReach() const { return 0; }
    virtual CLinearRgb GlowColor() const { return {}; }
    // The tint of sparkles and cracks when the ball bursts.
    virtual CLinearRgb SparkColor() const = 0;
};
