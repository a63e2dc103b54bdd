// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QColor>

// A colour in linear light, where shading sums and mixes are physically sane;
// pictures are converted to and from sRGB only at their edges.
class CLinearRgb
{
public:
    double r = 0;
    double g = 0;
    double b = 0;

    constexpr CLinearRgb() = default;
    constexpr CLinearRgb(double red, double green, double blue) : r(red), g(green), b(blue) {}

    static CLinearRgb FromSrgb(int red, int green, int blue);
    static CLinearRgb FromColor(const QColor& color);
    // Clamped and converted back to 8-bit sRGB, fully opaque.
    QColor ToColor() const;
    // The sRGB component value 0..255 of one linear component.
    static int ToSrgb8(double linear);

    double Luminance() const;
    CLinearRgb Mixed(const CLinearRgb& other, double t) const;

    CLinearRgb operator+(const CLinearRgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    CLinearRgb operator*(double k) const { return {r * k, g * k, b * k}; }
    CLinearRgb operator*(const CLinearRgb& o) const { return {r * o.r, g * o.g, b * o.b}; }
};
