#include "COakSkin.h"

#include "CBallCatalog.h"
#include "CLinearRgb.h"
#include "CPeriodicNoise.h"
#include "CTexture.h"
#include "CWoodMaterial.h"

#include <cmath>

namespace {

const QColor CellOak(186, 140, 88);
constexpr int RedColour = 0;
constexpr int BlueColour = 2;

// Oak grain: long streaks along x, with darker late-wood lines.
double Grain(const CPeriodicNoise& noise, int x, int y, int streaksPerPeriod)
{
    const double streak = noise.Fractal(x, y, 2, streaksPerPeriod, 3);
    const double lines = std::pow(0.5 + 0.5 * std::sin(streak * 40.0), 8);
    return (streak - 0.5) * 0.5 - 0.22 * lines;
}

} // namespace

QString COakSkin::FolderName() const
{
    return QStringLiteral("Oak");
}

std::unique_ptr<IBallMaterial> COakSkin::Material(int colour) const
{
    if (colour == RedColour)
        return std::make_unique<CWoodMaterial>(CLinearRgb::FromSrgb(196, 52, 34));
    if (colour == BlueColour)
        return std::make_unique<CWoodMaterial>(CLinearRgb::FromSrgb(52, 86, 180));
    return nullptr;
}

CBallStage COakSkin::Stage() const
{
    return {CellOak, QColor(40, 20, 6), 0.5};
}

QImage COakSkin::MainFrameBackground() const
{
    constexpr int Size = 72;
    constexpr int PlankHeight = 18;
    const CPeriodicNoise noise(Size, Size, 1311);
    const QColor oak(120, 78, 40);
    return CTexture::Paint(Size, Size, [&](int x, int y) {
        const int plank = y / PlankHeight;
        // Plank ends are staggered but fall inside the tile, so it repeats.
        const int joint = (plank * 29 + 11) % Size;
        const bool seam = y % PlankHeight == 0 || x == joint;
        if (seam)
            return CTexture::Scaled(oak, 0.35);
        const double tint = 0.85 + 0.3 * CPeriodicNoise::Hash(plank, x < joint ? 0 : 1, 5);
        return CTexture::Scaled(oak, tint * (1.0 + Grain(noise, x, y, 24)));
    });
}

QImage COakSkin::FreeTile() const
{
    const int size = CBallCatalog::ImageSize;
    const CPeriodicNoise noise(size, size, 1321);
    QImage tile = CTexture::Paint(size, size, [&](int x, int y) {
        return CTexture::Scaled(CellOak, 1.0 + 0.35 * Grain(noise, x, y, 16));
    });
    CTexture::PressIn(tile, 4, 0.5, 0.45);
    return tile;
}

QImage COakSkin::DialogBackground() const
{
    constexpr int Width = 188;
    constexpr int Height = 47;
    const CPeriodicNoise noise(Width, Height, 2001);
    const QColor birch(230, 208, 168);
    return CTexture::Paint(Width, Height, [&](int x, int y) {
        return CTexture::Scaled(birch, 1.0 + 0.3 * Grain(noise, x, y, 12));
    });
}

QString COakSkin::ColorsFile() const
{
    return {};
}
