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

    // A well-mixed hash of three integers, in 0..1.
    static double Hash(std::int64_t a, std::int64_t b, std::uint32_t seed);

private:
    double PeriodX;
    double PeriodY;
    std::uint32_t Seed;
};
