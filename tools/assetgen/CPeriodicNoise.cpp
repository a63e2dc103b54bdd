// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CPeriodicNoise.h"

#include <cmath>

namespace {

// Turns integer hashes into smooth noise that tiles. Value scales a point to lattice units,
// Lattice hashes the four grid points around it and blends them with an ease curve, and Fractal
// adds up octaves of Value. Wrapping the grid indices before they are hashed is what makes
// opposite edges of a period meet. The period and the seed are fixed at construction, so calls may
// come in any order.
double Smooth(double t)
{
    return t * t * t * (t * (t * 6 - 15) + 10);
}

std::int64_t Wrap(std::int64_t i, int n)
{
    // The remainder takes the sign of `i`, so -1 with n = 8 gives -1 and becomes 7. `n` must be
    // positive.
    const std::int64_t m = i % n;
    return m < 0 ? m + n : m;
}

} // namespace

CPeriodicNoise::CPeriodicNoise(double periodX, double periodY, std::uint32_t seed)
    : PeriodX(periodX), PeriodY(periodY), Seed(seed)
{
}

double CPeriodicNoise::Hash(std::int64_t a, std::int64_t b, std::uint32_t seed)
{
    std::uint64_t z = static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ull
                      ^ static_cast<std::uint64_t>(b) * 0xC2B2AE3D27D4EB4Full
                      ^ (static_cast<std::uint64_t>(seed) << 17);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 53 bits, as many as a double holds exactly, so the result can be 0 but stays
    // below 1.
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}

double CPeriodicNoise::Value(double x, double y, int cellsX, int cellsY) const
{
    // Mixing in the cell counts gives the octaves of Fractal different hashes: 3 x 3 cells add 396
    // to the seed, 6 x 6 add 792.
    const std::uint32_t layer = Seed + static_cast<std::uint32_t>(cellsX * 131 + cellsY);
    return Lattice(x / PeriodX * cellsX, y / PeriodY * cellsY, cellsX, cellsY, layer);
}

double CPeriodicNoise::Speckle(double x, double y, std::uint32_t seed) const
{
    // One lattice cell per pixel of the period.
    return Lattice(x, y, static_cast<int>(std::lround(PeriodX)), static_cast<int>(std::lround(PeriodY)), seed);
}

double CPeriodicNoise::Lattice(double gx, double gy, int cellsX, int cellsY, std::uint32_t layer)
{
    // Rounding down rather than towards zero keeps the fraction in 0..1 left of the origin: -0.5
    // lies in cell -1 at fraction 0.5.
    const double fx = std::floor(gx);
    const double fy = std::floor(gy);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = Smooth(gx - fx);
    const double ty = Smooth(gy - fy);
    auto corner = [&](std::int64_t dx, std::int64_t dy) {
        return Hash(Wrap(ix + dx, cellsX), Wrap(iy + dy, cellsY), layer);
    };
    const double top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * tx;
    const double bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * tx;
    return top + (bottom - top) * ty;
}

double CPeriodicNoise::Fractal(double x, double y, int cellsX, int cellsY, int octaves) const
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += Value(x, y, cellsX << i, cellsY << i) * weight;
        total += weight;
        weight *= 0.5;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing by that brings the sum back to 0..1.
    // `octaves` must be at least 1.
    return sum / total;
}
