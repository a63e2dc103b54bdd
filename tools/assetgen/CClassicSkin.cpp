#include "CClassicSkin.h"

#include "CBallCatalog.h"
#include "CBallPalette.h"
#include "CGlossyMaterial.h"
#include "CPeriodicNoise.h"
#include "CTexture.h"

#include <cmath>
#include <numbers>

namespace {

const QColor CellGrey(196, 196, 198);

} // namespace

QString CClassicSkin::FolderName() const
{
    return {};
}

std::unique_ptr<IBallMaterial> CClassicSkin::Material(int colour) const
{
    return std::make_unique<CGlossyMaterial>(CLinearRgb::FromColor(CBallPalette::Color(colour)));
}

CBallStage CClassicSkin::Stage() const
{
    return {CellGrey, QColor(18, 20, 34), 0.5};
}

QImage CClassicSkin::MainFrameBackground() const
{
    constexpr int Size = 72;
    const CPeriodicNoise noise(Size, Size, 131);
    const QColor felt(36, 44, 64);
    return CTexture::Paint(Size, Size, [&](int x, int y) {
        const double cloud = noise.Fractal(x, y, 3, 3, 4) - 0.5;
        const double grain = CPeriodicNoise::Hash(x, y, 17) - 0.5;
        const double weave = std::sin(2 * std::numbers::pi * (x + y) / 8.0)
                           * std::sin(2 * std::numbers::pi * (x - y) / 8.0);
        return CTexture::Scaled(felt, 1.0 + 0.28 * cloud + 0.07 * grain + 0.035 * weave);
    });
}

QImage CClassicSkin::FreeTile() const
{
    const int size = CBallCatalog::ImageSize;
    QImage tile = CTexture::Paint(size, size, [&](int x, int y) {
        return CTexture::Scaled(CellGrey, 1.0 + 0.012 * (CPeriodicNoise::Hash(x, y, 132) - 0.5));
    });
    CTexture::PressIn(tile, 4, 0.42, 0.55);
    return tile;
}

QImage CClassicSkin::DialogBackground() const
{
    constexpr int Width = 188;
    constexpr int Height = 47;
    const CPeriodicNoise noise(Width, Height, 200);
    const QColor pearl(226, 229, 236);
    return CTexture::Paint(Width, Height, [&](int x, int y) {
        const double cloud = noise.Fractal(x, y, 4, 1, 3) - 0.5;
        const double brush = noise.Value(x, y, 6, 47) - 0.5;
        return CTexture::Scaled(pearl, 1.0 + 0.10 * cloud + 0.05 * brush);
    });
}

QString CClassicSkin::ColorsFile() const
{
    return {};
}
