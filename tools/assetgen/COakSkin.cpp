#include "tools/assetgen/COakSkin.h"

#include "tools/assetgen/CBallCatalog.h"
#include "tools/assetgen/CGlossyMaterial.h"
#include "tools/assetgen/CLinearRgb.h"
#include "tools/assetgen/CPeriodicNoise.h"
#include "tools/assetgen/CTexture.h"
#include "tools/assetgen/CVector3.h"

#include <cmath>
#include <numbers>

namespace {

const QColor CellOak(186, 140, 88);
constexpr int RedColour = 0;
constexpr int BlueColour = 2;

// Oak grain: long streaks along x, with darker late-wood lines; a light
// factor around 1, scaled by `depth`.
double Grain(const CPeriodicNoise& noise, int x, int y, int streaksPerPeriod, double depth)
{
    const double streak = noise.Fractal(x, y, 2, streaksPerPeriod, 3);
    const double lines = std::pow(0.5 + 0.5 * std::sin(streak * 40.0), 8);
    return 1.0 + depth * ((streak - 0.5) * 0.5 - 0.22 * lines);
}

// Growth rings of a turned ball, wrapped round a tilted axis: darker bands.
double Rings(double nx, double ny, double nz)
{
    const CVector3 axis = CVector3{0.35, 1.0, 0.25}.Normalized();
    const double along = CVector3{nx, ny, nz}.Dot(axis);
    const double across = std::sqrt(std::max(0.0, 1.0 - along * along));
    const double rings = across * 6.5 + 0.35 * std::sin(along * 9.0) + 0.15 * std::sin(along * 23.0 + nx * 5);
    return 0.95 - 0.35 * std::pow(0.5 + 0.5 * std::cos(rings * 2 * std::numbers::pi), 6);
}

std::unique_ptr<IBallMaterial> TurnedBall(int colour)
{
    if (colour == RedColour)
        return std::make_unique<CGlossyMaterial>(CLinearRgb::FromSrgb(196, 52, 34), Rings);
    if (colour == BlueColour)
        return std::make_unique<CGlossyMaterial>(CLinearRgb::FromSrgb(52, 86, 180), Rings);
    return nullptr;
}

QImage Planks()
{
    const int size = CSkinArt::BackgroundSize;
    constexpr int PlankHeight = 18;
    const QColor oak(120, 78, 40);
    return CTexture::Relief(size, size, 1311, oak, [](const CPeriodicNoise& noise, int x, int y) {
        const int plank = y / PlankHeight;
        // Plank ends are staggered but fall inside the tile, so it repeats.
        const int joint = (plank * 29 + 11) % size;
        if (y % PlankHeight == 0 || x == joint)
            return 0.35;
        const double tint = 0.85 + 0.3 * CPeriodicNoise::Hash(plank, x < joint ? 0 : 1, 5);
        return tint * Grain(noise, x, y, 24, 1.0);
    });
}

QImage Cell()
{
    const int size = CBallCatalog::ImageSize;
    QImage tile = CTexture::Relief(size, size, 1321, CellOak, [](const CPeriodicNoise& noise, int x, int y) {
        return Grain(noise, x, y, 16, 0.35);
    });
    CTexture::PressIn(tile, 4, 0.5, 0.45);
    return tile;
}

QImage Dialog()
{
    return CTexture::Relief(CSkinArt::DialogWidth, CSkinArt::DialogHeight, 2001, QColor(230, 208, 168),
                            [](const CPeriodicNoise& noise, int x, int y) { return Grain(noise, x, y, 12, 0.3); });
}

} // namespace

CSkinArt COakSkin::Art()
{
    return {.FolderName = QStringLiteral("Oak"), .Stage = {CellOak, QColor(40, 20, 6), 0.5}, .Material = TurnedBall,
            .MainFrameBackground = Planks(), .FreeTile = Cell(), .DialogBackground = Dialog(), .ColorsFile = {}};
}
