// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CClassicSkin.h"

#include "tools/assetgen/CBallCatalog.h"
#include "tools/assetgen/CBallPalette.h"
#include "tools/assetgen/CGlossyMaterial.h"
#include "tools/assetgen/CPeriodicNoise.h"
#include "tools/assetgen/StrictMath.h"
#include "tools/assetgen/CTexture.h"

#include <cmath>
#include <numbers>

namespace {

// Builds one skin's pictures and colours. Felt, Pearl and the lambda in FreeTile each return a
// brightness factor close to 1 for one place, and CTexture::Relief combines that factor with a
// base colour into a picture. Art paints the three backgrounds at once but hands Glossy on
// uncalled, so a ball material is made only when a colour is asked for. CellGrey goes into both
// the free tile and the stage and has to stay one value for the balls to sit in their cells
// without a visible edge.
const QColor CellGrey(196, 196, 198);

double Felt(const CPeriodicNoise& noise, double x, double y)
{
    const double cloud = noise.Fractal(x, y, 3, 3, 4) - 0.5;
    const double grain = noise.Speckle(x, y, 17) - 0.5;
    // Moving x or y by 4 flips the sign of both sines, so the product repeats every 4 pixels, not
    // 8. A tile whose size is a multiple of 4 therefore joins without a seam.
    const double weave =
        StrictMath::Sin(2 * std::numbers::pi * (x + y) / 8.0) * StrictMath::Sin(2 * std::numbers::pi * (x - y) / 8.0);
    return 1.0 + 0.28 * cloud + 0.07 * grain + 0.035 * weave;
}

double Pearl(const CPeriodicNoise& noise, double x, double y)
{
    const double cloud = noise.Fractal(x, y, 4, 1, 3) - 0.5;
    const double brush = noise.Value(x, y, 6, SkinArt::DialogHeight) - 0.5;
    return 1.0 + 0.10 * cloud + 0.05 * brush;
}

QImage FreeTile(int scale)
{
    const int size = CBallCatalog::ImageSize;
    // Flat in the middle, where the balls' soft edges were blended with this grey.
    QImage tile = CTexture::Relief(
        size, size, 132, CellGrey,
        [](const CPeriodicNoise& noise, double x, double y) { return 1.0 + 0.012 * (noise.Speckle(x, y, 132) - 0.5); },
        scale);
    // The first number grows with the scale, 4 at scale 1 and 8 at scale 2, so that it stays the
    // same share of the larger tile.
    CTexture::PressIn(tile, 4 * scale, 0.42, 0.55);
    return tile;
}

std::unique_ptr<IBallMaterial> Glossy(int colour)
{
    return std::make_unique<CGlossyMaterial>(CLinearRgb::FromColor(CBallPalette::Color(colour)));
}

} // namespace

SkinArt CClassicSkin::Art(int scale)
{
    constexpr int Size = SkinArt::BackgroundSize;
    // Designated initialisers must follow the order in which SkinArt declares its members.
    return {.FolderName = {},
            .Stage = {CellGrey, QColor(18, 20, 34), 0.5},
            .Material = Glossy,
            .Emblem = {},
            .MainFrameBackground = CTexture::Relief(Size, Size, 131, QColor(36, 44, 64), Felt, scale),
            .FreeTile = FreeTile(scale),
            .DialogBackground =
                CTexture::Relief(SkinArt::DialogWidth, SkinArt::DialogHeight, 200, QColor(226, 229, 236), Pearl, scale),
            .ColorsFile = {}};
}
