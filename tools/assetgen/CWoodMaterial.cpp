#include "CWoodMaterial.h"

#include "CGlossyMaterial.h"
#include "CVector3.h"

#include <cmath>

CWoodMaterial::CWoodMaterial(const CLinearRgb& stain) : Stain(stain) {}

CLinearRgb CWoodMaterial::Shade(double nx, double ny, double nz) const
{
    const CVector3 axis = CVector3{0.35, 1.0, 0.25}.Normalized();
    const CVector3 p{nx, ny, nz};
    const double along = p.Dot(axis);
    const double across = std::sqrt(std::max(0.0, 1.0 - along * along));
    const double rings = across * 6.5 + 0.35 * std::sin(along * 9.0) + 0.15 * std::sin(along * 23.0 + nx * 5);
    const double band = 0.5 + 0.5 * std::cos(rings * 2 * M_PI);
    const double late = std::pow(band, 6);
    const CLinearRgb wood = Stain * (0.95 - 0.35 * late);
    return CGlossyMaterial::Lacquer(wood, nx, ny, nz);
}

CLinearRgb CWoodMaterial::SparkColor() const
{
    return Stain.Mixed({1, 0.85, 0.6}, 0.6);
}
