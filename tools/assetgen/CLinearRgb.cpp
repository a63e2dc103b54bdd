// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CLinearRgb.h"

#include "tools/assetgen/StrictMath.h"

#include <algorithm>
#include <cmath>

namespace {

// Converts colours between 8-bit sRGB and linear light, and mixes them there. SrgbToLinear and
// ToSrgb8 are the two directions of one curve, so their constants must change together. Values
// stay unclamped until ToSrgb8, and FromColor drops alpha.
double SrgbToLinear(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : StrictMath::Pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

CLinearRgb CLinearRgb::FromSrgb(int red, int green, int blue)
{
    return {SrgbToLinear(red), SrgbToLinear(green), SrgbToLinear(blue)};
}

CLinearRgb CLinearRgb::FromColor(const QColor& color)
{
    return FromSrgb(color.red(), color.green(), color.blue());
}

int CLinearRgb::ToSrgb8(double linear)
{
    const double c = std::clamp(linear, 0.0, 1.0);
    const double s = c <= 0.0031308 ? c * 12.92 : 1.055 * StrictMath::Pow(c, 1.0 / 2.4) - 0.055;
    // Rounds to the nearest step: linear 0.5 encodes to about 0.735, which becomes 188.
    return static_cast<int>(std::lround(s * 255.0));
}

QColor CLinearRgb::ToColor() const
{
    return QColor(ToSrgb8(r), ToSrgb8(g), ToSrgb8(b));
}

double CLinearRgb::Luminance() const
{
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

CLinearRgb CLinearRgb::Mixed(const CLinearRgb& other, double t) const
{
    // A t of 0 gives this colour and 1 gives the other; values outside that range extrapolate.
    return *this * (1.0 - t) + other * t;
}
