// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CSymbolPalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using CMatrix = std::array<std::array<double, 3>, 3>;
using CTriple = std::array<double, 3>;

double Linear(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

CTriple Times(const CMatrix& m, const CTriple& v)
{
    CTriple out{};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return out;
}

// CIELAB (D65) of a linear sRGB colour, clamped to the screen's gamut.
CTriple Lab(CTriple rgb)
{
    for (double& c : rgb)
        c = std::clamp(c, 0.0, 1.0);
    const CMatrix toXyz{{{0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}}};
    const CTriple xyz = Times(toXyz, rgb);
    const CTriple white{0.95047, 1.0, 1.08883};
    auto f = [](double t) {
        constexpr double d = 6.0 / 29.0;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
    };
    const double fx = f(xyz[0] / white[0]);
    const double fy = f(xyz[1] / white[1]);
    const double fz = f(xyz[2] / white[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Distance(const CTriple& a, const CTriple& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

struct Vision
{
    const char* name;
    // Maps linear RGB to what the viewer sees (Machado, Oliveira and
    // Fernandes 2009, full severity).
    CMatrix simulation;
};

const std::vector<Vision> Visions = {
    {"normal vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

// Two patches 2.3 apart in CIELAB are just told apart side by side; balls
// spread over a board, shaded and small, must be named at a glance, so every
// pair must lie well over ten times that apart. (The widely used Okabe-Ito
// colours reach only about 16 for their closest pair by this measure.)
constexpr double MinimumDistance = 30;

TEST(SymbolPalette, EveryPairStaysApartForTheCommonColourDeficiencies)
{
    constexpr int colours = 7;
    for (const Vision& vision : Visions) {
        SCOPED_TRACE(vision.name);
        std::array<CTriple, colours> seen{};
        for (int i = 0; i < colours; ++i) {
            const QColor c = CSymbolPalette::Color(i);
            seen.at(i) = Lab(Times(vision.simulation, {Linear(c.red()), Linear(c.green()), Linear(c.blue())}));
        }
        for (int i = 0; i < colours; ++i) {
            for (int j = i + 1; j < colours; ++j) {
                SCOPED_TRACE(testing::Message() << "colours " << i << " and " << j);
                EXPECT_GE(Distance(seen.at(i), seen.at(j)), MinimumDistance);
            }
        }
    }
}

} // namespace
