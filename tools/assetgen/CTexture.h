// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QColor>
#include <QImage>

#include <cstdint>
#include <functional>

class CPeriodicNoise;

// Small helpers for the tiles of the skins.
class CTexture
{
public:
    using PixelFunction = std::function<QColor(int x, int y)>;
    // How much light a texel gets, a factor around 1, from seamless noise.
    // x and y are the texel's place in the tile's own pixels; on a tile drawn
    // at a larger scale they fall between them.
    using ReliefFunction = std::function<double(const CPeriodicNoise& noise, double x, double y)>;

    // Where the centre of pixel `device` of a picture drawn at `scale` lies in
    // the tile's own pixels: at scale 1 exactly 0, 1, 2 ..
    static double At(int device, int scale);
    // A 24-bit picture with every pixel from `pixel`.
    static QImage Paint(int width, int height, const PixelFunction& pixel);
    // A seamless tile of `base` lit by `relief`; the noise repeats with the
    // tile. `scale` draws it with that many pixels per pixel of the tile.
    static QImage Relief(int width, int height, std::uint32_t seed, const QColor& base, const ReliefFunction& relief,
                         int scale = 1);
    // `color` with its light multiplied by `factor`.
    static QColor Scaled(const QColor& color, double factor);
    // Gives a cell the look of a hollow pressed into the board: shadow along
    // the top and left inner edges, light along the bottom and right.
    static void PressIn(QImage& tile, int depth, double shadow, double light);
};
