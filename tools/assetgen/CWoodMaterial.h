#pragma once

#include "IBallMaterial.h"

// A turned oak ball, stained and lacquered: growth rings wrap around a
// tilted axis, under the same lacquer light as the glossy balls.
class CWoodMaterial : public IBallMaterial
{
public:
    explicit CWoodMaterial(const CLinearRgb& stain);

    CLinearRgb Shade(double nx, double ny, double nz) const override;
    CLinearRgb SparkColor() const override;

private:
    CLinearRgb Stain;
};
