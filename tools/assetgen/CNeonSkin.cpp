// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CNeonSkin.h"

#include "tools/assetgen/CBallCatalog.h"
#include "tools/assetgen/CLinearRgb.h"
#include "tools/assetgen/CNeonMaterial.h"
#include "tools/assetgen/CPeriodicNoise.h"
#include "tools/assetgen/StrictMath.h"
#include "tools/assetgen/CTexture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Builds a skin whose backgrounds look lit by thin lines. GridLine gives the strength of the
// nearest line, and Glowing adds that much coloured light to a dark base. Grid and Cell compute
// each pixel this way through CTexture::Paint, while Dialog uses the lines only to darken a pale
// relief. Art paints all three pictures and passes Tube on as the maker of ball materials.
// CellBlack is shared by the cell and the stage and must match in both.
const QColor CellBlack(10, 12, 24);

// How far x lies from the nearest multiple of `spacing`.
double FromLine(double x, int spacing)
{
    const double m = x - spacing * std::floor(x / spacing);
    return std::min(m, spacing - m);
}

// The strength 0..1 of a grid line `spacing` pixels apart, `width` wide, at
// a place in the tile's own pixels.
double GridLine(double x, double y, int spacing, double width)
{
    return StrictMath::Exp(-std::min(FromLine(x, spacing), FromLine(y, spacing)) / width);
}

// Adds the light in linear space, so it can only brighten the base; ToColor clamps whatever
// exceeds full brightness.
QColor Glowing(const QColor& base, const CLinearRgb& light, double amount)
{
    return (CLinearRgb::FromColor(base) + light * amount).ToColor();
}

std::unique_ptr<IBallMaterial> Tube(int colour)
{
    // Brown has no neon tube, so amber stands in for it.
    static constexpr std::array<QRgb, CBallCatalog::ColourCount> Tubes{
        qRgb(255, 36, 72),  qRgb(60, 255, 90),  qRgb(60, 110, 255), qRgb(255, 236, 40),
        qRgb(255, 128, 16), qRgb(204, 70, 255), qRgb(0, 244, 232)};
    // The index is checked: at() throws for a colour outside the table.
    return std::make_unique<CNeonMaterial>(CLinearRgb::FromColor(QColor(Tubes.at(colour))));
}

QImage Grid(int scale)
{
    const int size = SkinArt::BackgroundSize;
    const CPeriodicNoise noise(size, size, 1310);
    const CLinearRgb magenta = CLinearRgb::FromSrgb(255, 0, 200);
    return CTexture::Paint(size * scale, size * scale, [&](int px, int py) {
        // Picture pixels are turned into places on the unscaled tile, so line spacing and noise
        // keep their layout at every scale.
        const double x = CTexture::At(px, scale);
        const double y = CTexture::At(py, scale);
        const QColor base = CTexture::Scaled(QColor(9, 6, 20), 1.0 + 0.5 * (noise.Fractal(x, y, 3, 3, 3) - 0.5));
        // Every third fine line falls on a coarse one, where the strengths add up to 0.115. The
        // lines meet across tile edges only if the tile size is a multiple of 36.
        return Glowing(base, magenta, 0.025 * GridLine(x, y, 12, 0.45) + 0.09 * GridLine(x, y, 36, 0.7));
    });
}

// A dark cell with a cyan line one pixel in from its edge.
QImage Cell(int scale)
{
    const int size = CBallCatalog::ImageSize;
    const CLinearRgb cyan = CLinearRgb::FromSrgb(0, 190, 255);
    return CTexture::Paint(size * scale, size * scale, [&](int px, int py) {
        const double x = CTexture::At(px, scale);
        const double y = CTexture::At(py, scale);
        // The smallest of the four values is the distance from the nearest edge. Taking 1 off and
        // dropping the sign gives 0 on the line and 1 for the pixels on either side of it.
        const double fromLine = std::abs(std::min({x, y, size - 1 - x, size - 1 - y}) - 1);
        // The line itself is a flat 0.35, and the glow beside it starts much weaker: at scale 1
        // the neighbouring pixels get about 0.05. This jump keeps the line crisp.
        const double line = fromLine < 0.5 ? 0.35 : 0.12 * StrictMath::Exp(-fromLine / 1.2);
        return Glowing(CellBlack, cyan, line);
    });
}

double Frost(const CPeriodicNoise& noise, double x, double y)
{
    // With the dialog's height as spacing, lines run along the top and bottom edges and also stand
    // upright at each multiple of that height.
    const double lines = GridLine(x, y, SkinArt::DialogHeight, 0.6);
    // The lines are subtracted here, so they show as slightly darker creases, at most 8 percent,
    // and not as light.
    return 1.0 + 0.06 * (noise.Fractal(x, y, 4, 1, 3) - 0.5) - 0.08 * lines;
}

QImage Dialog(int scale)
{
    return CTexture::Relief(SkinArt::DialogWidth, SkinArt::DialogHeight, 2000, QColor(224, 228, 246), Frost, scale);
}

} // namespace

SkinArt CNeonSkin::Art(int scale)
{
    // The pictures are finished when this returns, but Tube is stored as a function and runs once
    // a ball colour is requested.
    return {.FolderName = QStringLiteral("Neon"),
            .Stage = {CellBlack, QColor(0, 0, 0), 0.0},
            .Material = Tube,
            .Emblem = {},
            .MainFrameBackground = Grid(scale),
            .FreeTile = Cell(scale),
            .DialogBackground = Dialog(scale),
            .ColorsFile = QStringLiteral("; Neon: cyan digits on the black the title is drawn on, the night\n"
                                         "; above the glowing grid\n"
                                         "INFOFC 0 240 255\n"
                                         "INFOBC 0 0 0\n")};
}
