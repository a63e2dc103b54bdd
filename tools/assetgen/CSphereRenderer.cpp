// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CSphereRenderer.h"

#include "tools/assetgen/IBallMaterial.h"

#include <QImage>
#include <QRectF>

#include <cmath>

namespace {

// Draws a material within an ellipse, with soft edges and a halo, as a picture with straight
// alpha. For each pixel SamplePixel spreads 25 samples over its area, asking the material for its
// shade inside the ellipse and its glow outside. Render then turns the sums into one average
// colour and a coverage.
constexpr int Supersample = 5;

// Color holds sums already weighted by alpha, so it must be divided by Alpha before use.
struct CSampleSum
{
    CLinearRgb Color;
    double Alpha = 0;

    void Add(const CLinearRgb& color, double alpha)
    {
        Color = Color + color * alpha;
        Alpha += alpha;
    }
};

CSampleSum SamplePixel(const IBallMaterial& material, int px, int py, const QRectF& ellipse, int scale)
{
    const double cx = ellipse.center().x();
    const double cy = ellipse.center().y();
    const double rx = ellipse.width() / 2;
    const double ry = ellipse.height() / 2;
    const double meanRadius = (rx + ry) / 2;
    CSampleSum sum;
    for (int sy = 0; sy < Supersample; ++sy) {
        for (int sx = 0; sx < Supersample; ++sx) {
            const double u = (px + (sx + 0.5) / Supersample - cx) / rx;
            const double v = (py + (sy + 0.5) / Supersample - cy) / ry;
            const double d2 = u * u + v * v;
            if (d2 <= 1.0) {
                // The third coordinate completes a unit normal; the test above keeps the root's
                // argument from going negative.
                sum.Add(material.Shade(u, v, std::sqrt(1.0 - d2)), 1.0);
                continue;
            }
            // Dividing by scale gives unscaled pixels, so the halo grows with the picture: 0.1
            // beyond the rim, with mean radius 40 and scale 2, is a distance of 2.
            const double outside = (std::sqrt(d2) - 1.0) * meanRadius / scale;
            if (outside < material.GlowReach())
                sum.Add(material.GlowColor(), material.Glow(outside));
        }
    }
    return sum;
}

} // namespace

QImage CSphereRenderer::Render(const IBallMaterial& material, const QSize& size, const QRectF& ellipse, int scale)
{
    QImage image(size, QImage::Format_ARGB32);
    const double samples = Supersample * Supersample;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const CSampleSum sum = SamplePixel(material, x, y, ellipse, scale);
            // Handles pixels without coverage first, as the division below needs a positive sum.
            if (sum.Alpha <= 0) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            const QColor c = (sum.Color * (1.0 / sum.Alpha)).ToColor();
            // Samples that hit nothing still count here: 10 opaque ones of 25 give alpha 102,
            // while the colour averages just those 10.
            const int alpha = static_cast<int>(std::lround(sum.Alpha / samples * 255));
            line[x] = qRgba(c.red(), c.green(), c.blue(), alpha);
        }
    }
    return image;
}
