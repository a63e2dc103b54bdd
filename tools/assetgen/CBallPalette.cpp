// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CBallPalette.h"

#include <array>

QColor CBallPalette::Color(int colour)
{
    static constexpr std::array<QRgb, 7> Colors{
        qRgb(214, 26, 30),  // red
        qRgb(40, 172, 44),  // green
        qRgb(30, 80, 224),  // blue
        qRgb(255, 212, 10), // yellow
        qRgb(124, 70, 30),  // brown
        qRgb(150, 52, 204), // violet
        qRgb(18, 198, 194), // turquoise
    };
    return QColor(Colors.at(colour));
}
