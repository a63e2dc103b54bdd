// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CBiquad.h"

#include "tools/assetgen/StrictMath.h"

#include <cmath>
#include <numbers>

namespace {

// Second-order low-pass, high-pass and band-pass filters: a factory turns frequency and q into
// coefficients through Shape, and Process then runs the samples through them in order, keeping the
// last two inputs and outputs, so each signal needs an object of its own.
struct FilterShape
{
    double Cos;
    double Alpha;
};

FilterShape Shape(double frequency, double q, double sampleRate)
{
    const double w = 2 * std::numbers::pi * frequency / sampleRate;
    return {StrictMath::Cos(w), StrictMath::Sin(w) / (2 * q)};
}

} // namespace

// Dividing by a0 here spares Process a division per sample; q must not be 0, as Shape divides by
// it.
CBiquad::CBiquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : B0(b0 / a0), B1(b1 / a0), B2(b2 / a0), A1(a1 / a0), A2(a2 / a0)
{
}

CBiquad CBiquad::LowPass(double frequency, double q, double sampleRate)
{
    const FilterShape s = Shape(frequency, q, sampleRate);
    return {(1 - s.Cos) / 2, 1 - s.Cos, (1 - s.Cos) / 2, 1 + s.Alpha, -2 * s.Cos, 1 - s.Alpha};
}

CBiquad CBiquad::HighPass(double frequency, double q, double sampleRate)
{
    const FilterShape s = Shape(frequency, q, sampleRate);
    return {(1 + s.Cos) / 2, -(1 + s.Cos), (1 + s.Cos) / 2, 1 + s.Alpha, -2 * s.Cos, 1 - s.Alpha};
}

CBiquad CBiquad::BandPass(double frequency, double q, double sampleRate)
{
    const FilterShape s = Shape(frequency, q, sampleRate);
    return {s.Alpha, 0, -s.Alpha, 1 + s.Alpha, -2 * s.Cos, 1 - s.Alpha};
}

double CBiquad::Process(double x)
{
    const double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
    // The older value moves first; otherwise X2 would receive the new sample.
    X2 = X1;
    X1 = x;
    Y2 = Y1;
    Y1 = y;
    return y;
}
