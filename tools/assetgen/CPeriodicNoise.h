// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <cstdint>

// Smooth value noise that repeats exactly after a given width and height, so
// textures made from it tile without seams. Fully deterministic: the same
// seed gives the same numbers on every run.
class CPeriodicNoise
{
public:
    CPeriodicNoise(double periodX, double periodY, std::uint32_t seed);

    // Noise in 0..1 with `cellsX` x `cellsY` lattice cells per period.
    double Value(double x, double y, int cellsX, int cellsY) const;
    // Sum of `octaves` layers, each with twice the cells and half the weight.
    double Fractal(double x, double y, int cellsX, int cellsY, int octaves) const;

    // Noise in 0..1 as fine as the pixels: `Hash(x, y, seed)` at whole x
    // and y, blended smoothly between them, repeating with the period.
    double Speckle(double x, double y, std::uint32_t seed) const;

    // A well-mixed hash of three integers, in 0..1.
    static double Hash(std::int64_t a, std::int64_t b, std::uint32_t seed);

private:
    // Hashes on the whole points of a grid `cellsX` x `cellsY` that wraps
    // round, blended smoothly between them.
    static double Lattice(double gx, double gy, int cellsX, int cellsY, std::uint32_t layer);

    double PeriodX;
    double PeriodY;
    std::uint32_t Seed;
};
