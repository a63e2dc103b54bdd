#pragma once

#include "tools/assetgen/IBallMaterial.h"

#include <functional>

// A polished, lacquer-like ball: soft key light from the upper left, a sharp
// specular spot, a faint sky reflection on the rim and warm light bounced up
// from the floor.
class CGlossyMaterial : public IBallMaterial
{
public:
    // A factor on the base colour across the surface (wood rings, say).
    using CPattern = std::function<double(double nx, double ny, double nz)>;

    explicit CGlossyMaterial(const CLinearRgb& base, CPattern pattern = {});

    CLinearRgb Shade(double nx, double ny, double nz) const override;
    CLinearRgb SparkColor() const override;

private:
    CLinearRgb Base;
    CPattern Pattern;
};
