// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/COakSkin.h"

#include "tools/assetgen/CBallCatalog.h"
#include "tools/assetgen/CLinearRgb.h"
#include "tools/assetgen/CPeriodicNoise.h"
#include "tools/assetgen/StrictMath.h"
#include "tools/assetgen/CTexture.h"
#include "tools/assetgen/CWoodMaterial.h"

#include <array>
#include <cmath>

namespace {

const QColor CellOak(186, 140, 88);

// Oak grain: long streaks along x, with darker late-wood lines; a light
// factor around 1, scaled by `depth`.
double Grain(const CPeriodicNoise& noise, double x, double y, int streaksPerPeriod, double depth)
{
    const double streak = noise.Fractal(x, y, 2, streaksPerPeriod, 3);
    const double lines = StrictMath::Pow(0.5 + 0.5 * StrictMath::Sin(streak * 40.0), 8);
    return 1.0 + depth * ((streak - 0.5) * 0.5 - 0.22 * lines);
}

std::unique_ptr<IBallMaterial> TurnedBall(int colour)
{
    // Stains deep enough to stand out from the light oak of the cells, each
    // still the colour the game names.
    static constexpr std::array<QRgb, CBallCatalog::ColourCount> Stains{
        qRgb(184, 38, 28),  // cherry red
        qRgb(62, 138, 48),  // green
        qRgb(40, 80, 176),  // blue
        qRgb(246, 198, 36), // golden yellow
        qRgb(92, 52, 26),   // walnut
        qRgb(122, 50, 150), // violet
        qRgb(22, 146, 146), // turquoise
    };
    return std::make_unique<CWoodMaterial>(CLinearRgb::FromColor(QColor(Stains.at(colour))));
}

QImage Planks(int scale)
{
    const int size = SkinArt::BackgroundSize;
    constexpr int PlankHeight = 18;
    const QColor oak(120, 78, 40);
    return CTexture::Relief(
        size, size, 1311, oak,
        [](const CPeriodicNoise& noise, double x, double y) {
            // The tile's own pixel that this place lies in.
            const int row = static_cast<int>(std::floor(y + 0.5));
            const int column = static_cast<int>(std::floor(x + 0.5));
            const int plank = row / PlankHeight;
            // Plank ends are staggered but fall inside the tile, so it repeats.
            const int joint = (plank * 29 + 11) % size;
            if (row % PlankHeight == 0 || column == joint)
                return 0.35;
            const double tint = 0.85 + 0.3 * CPeriodicNoise::Hash(plank, x < joint ? 0 : 1, 5);
            return tint * Grain(noise, x, y, 24, 1.0);
        },
        scale);
}

QImage Cell(int scale)
{
    const int size = CBallCatalog::ImageSize;
    QImage tile = CTexture::Relief(
        size, size, 1321, CellOak,
        [](const CPeriodicNoise& noise, double x, double y) { return Grain(noise, x, y, 16, 0.35); }, scale);
    CTexture::PressIn(tile, 4 * scale, 0.5, 0.45);
    return tile;
}

QImage Dialog(int scale)
{
    return CTexture::Relief(
        SkinArt::DialogWidth, SkinArt::DialogHeight, 2001, QColor(230, 208, 168),
        [](const CPeriodicNoise& noise, double x, double y) { return Grain(noise, x, y, 12, 0.3); }, scale);
}

} // namespace

SkinArt COakSkin::Art(int scale)
{
    return {.FolderName = QStringLiteral("Oak"),
            .Stage = {CellOak, QColor(40, 20, 6), 0.5},
            .Material = TurnedBall,
            .Emblem = {},
            .MainFrameBackground = Planks(scale),
            .FreeTile = Cell(scale),
            .DialogBackground = Dialog(scale),
            .ColorsFile = QStringLiteral("; Oak: amber digits on the black the title is drawn on\n"
                                         "INFOFC 255 176 40\n"
                                         "INFOBC 0 0 0\n")};
}
