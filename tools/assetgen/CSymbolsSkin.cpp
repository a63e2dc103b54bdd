// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CSymbolsSkin.h"

#include "tools/assetgen/CBallCatalog.h"
#include "tools/assetgen/CGlossyMaterial.h"
#include "tools/assetgen/CLinearRgb.h"
#include "tools/assetgen/CPeriodicNoise.h"
#include "tools/assetgen/StrictMath.h"
#include "tools/assetgen/CSymbolPalette.h"
#include "tools/assetgen/CTexture.h"

#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

// Puts together the art of one skin. Art paints the floor, cell and dialog textures at the
// requested scale and hands over two functions, Glossy and Sign, that turn a colour number into a
// ball's material and its emblem. The same number picks the palette entry and the shape, so both
// must keep the same order. The shapes are vector paths around the origin and do not depend on the
// scale.
const QColor CellSlate(172, 178, 188);
// Balls lighter than this carry a dark sign, the others a white one.
constexpr double LightBallFrom = 0.4;

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    // Adding a polygon leaves it open; this joins the last point to the first.
    path.closeSubpath();
    return path;
}

// `corners` points around the centre, alternating between the two radii,
// the first one straight up.
QPainterPath Radial(int corners, double outer, double inner, double drop)
{
    QPolygonF points;
    for (int k = 0; k < corners; ++k) {
        // Ten corners lie 36 degrees apart. The start at -90 degrees points up because y grows
        // downwards. `corners` must be even, or two outer points would meet where the ring closes.
        const double angle = -std::numbers::pi / 2 + k * std::numbers::pi / (corners / 2.0);
        const double r = k % 2 == 0 ? outer : inner;
        points << QPointF(r * StrictMath::Cos(angle), r * StrictMath::Sin(angle) + drop);
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

// Each shape fills about the same area, so that no sign looks heavier.
QPainterPath Shape(int colour)
{
    QPainterPath path;
    // Sign reads the palette first, and its lookup throws for numbers outside 0..6, so from there
    // the default case is reached only by 6.
    switch (colour) {
    case 0: // disc
        path.addEllipse(QPointF(0, 0), 0.8, 0.8);
        return path;
    case 1: // triangle, its weight low like a standing one
        return Polygon({{0, -1.0}, {0.98, 0.72}, {-0.98, 0.72}});
    case 2: // square
        path.addRect(QRectF(-0.72, -0.72, 1.44, 1.44));
        return path;
    case 3: // star
        // A five-pointed star reaches 1.05 up but only 0.85 down. The drop of 0.08 makes that 0.97
        // and 0.93, so it looks centred.
        return Radial(10, 1.05, 0.46, 0.08);
    case 4: // cross
        return Polygon({{-0.3, -0.95},
                        {0.3, -0.95},
                        {0.3, -0.3},
                        {0.95, -0.3},
                        {0.95, 0.3},
                        {0.3, 0.3},
                        {0.3, 0.95},
                        {-0.3, 0.95},
                        {-0.3, 0.3},
                        {-0.95, 0.3},
                        {-0.95, -0.3},
                        {-0.3, -0.3}});
    case 5: // diamond
        return Polygon({{0, -1.05}, {0.82, 0}, {0, 1.05}, {-0.82, 0}});
    default: // ring
        path.addEllipse(QPointF(0, 0), 0.92, 0.92);
        // Under the path's default odd-even fill the inner ellipse cuts a hole instead of being
        // painted over the outer one.
        path.addEllipse(QPointF(0, 0), 0.48, 0.48);
        return path;
    }
}

std::optional<CBallEmblem> Sign(int colour)
{
    const bool light = CLinearRgb::FromColor(CSymbolPalette::Color(colour)).Luminance() > LightBallFrom;
    const QColor ink = light ? QColor(22, 26, 44) : QColor(252, 252, 250);
    // The rim is light round dark ink and dark round white ink, so the outline of the sign stands
    // out from both the ink and the ball.
    const QColor rim = light ? QColor(255, 255, 255, 150) : QColor(16, 16, 24, 200);
    return CBallEmblem(Shape(colour), ink, rim);
}

std::unique_ptr<IBallMaterial> Glossy(int colour)
{
    return std::make_unique<CGlossyMaterial>(CLinearRgb::FromColor(CSymbolPalette::Color(colour)));
}

QImage Floor(int scale)
{
    // Dark charcoal with a faint diagonal weave; nothing on it competes with the balls.
    const int size = SkinArt::BackgroundSize;
    return CTexture::Relief(
        size, size, 1312, QColor(40, 43, 50),
        [](const CPeriodicNoise& noise, double x, double y) {
            // The weave repeats every 12 pixels along x and along y, so it joins up across the
            // tile's edge only if the background size is a multiple of 12.
            const double weave = StrictMath::Sin(2 * std::numbers::pi * (x + y) / 12.0);
            // Noise and weave each move the brightness by 0.05 at most, which keeps the factor
            // within 0.90 to 1.10.
            return 1.0 + 0.10 * (noise.Fractal(x, y, 3, 3, 3) - 0.5) + 0.05 * weave;
        },
        scale);
}

QImage Cell(int scale)
{
    const int size = CBallCatalog::ImageSize;
    // The speckle changes the brightness by half a percent at most, and CellSlate is also the
    // colour given to the stage, so the two change together.
    QImage tile = CTexture::Relief(
        size, size, 1322, CellSlate,
        [](const CPeriodicNoise& noise, double x, double y) { return 1.0 + 0.01 * (noise.Speckle(x, y, 1322) - 0.5); },
        scale);
    // The depth counts device pixels, so it grows with the scale and the edge keeps its width of
    // three unscaled pixels.
    CTexture::PressIn(tile, 3 * scale, 0.45, 0.5);
    return tile;
}

QImage Dialog(int scale)
{
    return CTexture::Relief(
        SkinArt::DialogWidth, SkinArt::DialogHeight, 2002, QColor(232, 234, 238),
        [](const CPeriodicNoise& noise, double x, double y) {
            // Four cells across and one down make the shading change more often sideways within a
            // period; the factor stays within 0.975 to 1.025.
            return 1.0 + 0.05 * (noise.Fractal(x, y, 4, 1, 3) - 0.5);
        },
        scale);
}

} // namespace

SkinArt CSymbolsSkin::Art(int scale)
{
    // Designated initialisers must follow the order in which SkinArt declares its fields.
    return {.FolderName = QStringLiteral("Symbols"),
            .Stage = {CellSlate, QColor(10, 12, 20), 0.5},
            .Material = Glossy,
            .Emblem = Sign,
            .MainFrameBackground = Floor(scale),
            .FreeTile = Cell(scale),
            .DialogBackground = Dialog(scale),
            .ColorsFile = QStringLiteral("; Symbols: bright yellow digits on black\n"
                                         "INFOFC 250 235 68\n"
                                         "INFOBC 0 0 0\n")};
}
