#pragma once

#include "IBallMaterial.h"

// A polished, lacquer-like ball: soft key light from the upper left, a sharp
// specular spot, a faint sky reflection on the rim and warm light bounced up
// from the floor.
class CGlossyMaterial : public IBallMaterial
{
public:
    explicit CGlossyMaterial(const CLinearRgb& base);

    CLinearRgb Shade(double nx, double ny, double nz) const override;
    CLinearRgb SparkColor() const override;
    // The lacquer's lighting over any surface colour, for materials whose
    // colour changes across the ball.
    static CLinearRgb Lacquer(const CLinearRgb& base, double nx, double ny, double nz);

private:
    CLinearRgb Base;
};
