#pragma once

#include <QColor>
#include <QImage>

#include <functional>

// Small helpers for the tiles of the skins.
class CTexture
{
public:
    using CPixelFunction = std::function<QColor(int x, int y)>;

    // A 24-bit picture with every pixel from `pixel`.
    static QImage Paint(int width, int height, const CPixelFunction& pixel);
    // `color` with its light multiplied by `factor`.
    static QColor Scaled(const QColor& color, double factor);
    // Gives a cell the look of a hollow pressed into the board: shadow along
    // the top and left inner edges, light along the bottom and right.
    static void PressIn(QImage& tile, int depth, double shadow, double light);
};
