// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CSymbolPalette.h"

#include <array>

QColor CSymbolPalette::Color(int colour)
{
    // Found by widening the smallest CIELAB distance of any pair, seen with
    // normal vision and through the three simulated deficiencies, while each
    // colour keeps to the hue of its name.
    static constexpr std::array<QRgb, 7> Colors{
        qRgb(224, 82, 19),   // red, a vermilion that stays light for protanopes
        qRgb(21, 155, 110),  // green, a bluish green
        qRgb(44, 60, 206),   // blue
        qRgb(250, 235, 68),  // yellow
        qRgb(94, 40, 12),    // brown, dark
        qRgb(165, 100, 188), // violet
        qRgb(109, 240, 255), // turquoise, pale
    };
    return QColor(Colors.at(colour));
}
