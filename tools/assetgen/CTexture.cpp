// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CTexture.h"

#include "tools/assetgen/CLinearRgb.h"
#include "tools/assetgen/CPeriodicNoise.h"
#include "tools/assetgen/StrictMath.h"

#include <algorithm>
#include <cmath>

// Paints textures pixel by pixel. Relief maps each device pixel back to unscaled coordinates, asks
// the caller's function for a brightness factor there and applies it to the base colour through
// Scaled, while Paint runs the loop. PressIn works in place on a finished tile and shades its
// edges through the same Scaled.
double CTexture::At(int device, int scale)
{
    // Maps pixel centres: at scale 2, device pixels 0 and 1 become -0.25 and 0.25, either side of
    // unscaled pixel 0. At scale 1 nothing changes.
    return (device + 0.5) / scale - 0.5;
}

QImage CTexture::Paint(int width, int height, const PixelFunction& pixel)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, pixel(x, y));
    return image;
}

QImage CTexture::Relief(int width, int height, std::uint32_t seed, const QColor& base, const ReliefFunction& relief,
                        int scale)
{
    // The period is the unscaled size, so every scale shows the same pattern, only finer.
    const CPeriodicNoise noise(width, height, seed);
    return Paint(width * scale, height * scale,
                 [&](int x, int y) { return Scaled(base, relief(noise, At(x, scale), At(y, scale))); });
}

QColor CTexture::Scaled(const QColor& color, double factor)
{
    const CLinearRgb c = CLinearRgb::FromColor(color) * factor;
    // Light beyond full brightness spills into white instead of changing hue.
    const double top = std::max({c.r, c.g, c.b});
    if (top <= 1)
        return c.ToColor();
    // Dividing by the largest channel keeps the hue, and the excess becomes the share of white:
    // 1.3 gives 0.3, and 2 or more gives plain white.
    return (c * (1 / top)).Mixed({1, 1, 1}, std::min(1.0, top - 1)).ToColor();
}

void CTexture::PressIn(QImage& tile, int depth, double shadow, double light)
{
    const int w = tile.width();
    const int h = tile.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int nearShadow = std::min(x, y);
            const int nearLight = std::min(w - 1 - x, h - 1 - y);
            if (std::min(nearShadow, nearLight) >= depth)
                continue;
            // The effect is full at the edge and fades inwards: with a depth of 3, distances 0, 1
            // and 2 give 1, 0.48 and 0.23.
            const double falloffShadow = StrictMath::Exp(-nearShadow * 2.2 / depth);
            const double falloffLight = StrictMath::Exp(-nearLight * 2.2 / depth);
            // Where both edges meet (top-right, bottom-left) the nearer one wins.
            const double factor = nearShadow <= nearLight ? 1 - shadow * falloffShadow : 1 + light * falloffLight;
            tile.setPixelColor(x, y, Scaled(tile.pixelColor(x, y), factor));
        }
    }
}
