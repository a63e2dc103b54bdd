// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/StrictMath.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// ln 2 and pi/2 split so that k times the high part is exact for the k that
// occur; the low parts carry the rest.
constexpr double Ln2High = 6.93147180369123816490e-01;
constexpr double Ln2Low = 1.90821492927058770002e-10;
constexpr double InvLn2 = 1.44269504088896338700e+00;
constexpr double HalfPiHigh = 1.57079632673412561417e+00;
constexpr double HalfPiLow = 6.07710050650619224932e-11;
constexpr double TwoOverPi = 6.36619772367581382433e-01;
constexpr double Sqrt2 = 1.41421356237309504880;

// Series coefficients, computed by the compiler in IEEE double like any
// other constant: 1/n! for e^r, 1/(2k+1) for artanh, and the alternating
// odd and even terms of sin and cos, in powers of r^2.
constexpr int ExpTerms = 14;
constexpr int ArtanhTerms = 12;
constexpr int TrigTerms = 10;

constexpr std::array<double, ExpTerms> ExpCoefficients()
{
    std::array<double, ExpTerms> c{};
    double factorial = 1;
    for (int n = 0; n < ExpTerms; ++n) {
        factorial = n == 0 ? 1 : factorial * n;
        c[n] = 1 / factorial;
    }
    return c;
}

constexpr std::array<double, ArtanhTerms> ArtanhCoefficients()
{
    std::array<double, ArtanhTerms> c{};
    for (int k = 0; k < ArtanhTerms; ++k)
        c[k] = 1.0 / (2 * k + 1);
    return c;
}

// (-1)^k / (2k + first)!, first 1 for sin and 0 for cos.
constexpr std::array<double, TrigTerms> TrigCoefficients(int first)
{
    std::array<double, TrigTerms> c{};
    double factorial = 1;
    for (int n = 2; n <= first; ++n)
        factorial = factorial * n;
    for (int k = 0; k < TrigTerms; ++k) {
        c[k] = (k % 2 == 0 ? 1 : -1) / factorial;
        factorial = factorial * (2 * k + first + 1) * (2 * k + first + 2);
    }
    return c;
}

constexpr auto ExpSeries = ExpCoefficients();
constexpr auto ArtanhSeries = ArtanhCoefficients();
constexpr auto SinSeries = TrigCoefficients(1);
constexpr auto CosSeries = TrigCoefficients(0);

// c[0] + c[1] x + c[2] x^2 + ..., from the highest term down.
template <std::size_t N>
double Horner(const std::array<double, N>& c, double x)
{
    double sum = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;)
        sum = sum * x + c[i];
    return sum;
}

double WholePower(double x, int n)
{
    double result = 1.0;
    double square = x;
    for (int bits = n < 0 ? -n : n; bits > 0; bits >>= 1) {
        if (bits & 1)
            result = result * square;
        square = square * square;
    }
    return n < 0 ? 1.0 / result : result;
}

// sin and cos of r, |r| <= pi/4.
double SinKernel(double r)
{
    return r * Horner(SinSeries, r * r);
}

double CosKernel(double r)
{
    return Horner(CosSeries, r * r);
}

// sin(x) shifted by `quarterTurns` quarter turns.
double Sine(double x, int quarterTurns)
{
    // x = k pi/2 + r with |r| <= pi/4; the quadrant picks the kernel and sign.
    const double k = std::floor(x * TwoOverPi + 0.5);
    const double r = (x - k * HalfPiHigh) - k * HalfPiLow;
    const long quadrant = ((static_cast<long>(k) + quarterTurns) % 4 + 4) % 4;
    switch (quadrant) {
    case 0: return SinKernel(r);
    case 1: return CosKernel(r);
    case 2: return -SinKernel(r);
    default: return -CosKernel(r);
    }
}

} // namespace

double StrictMath::Exp(double x)
{
    if (x > 709.0)
        return std::numeric_limits<double>::infinity();
    if (x < -745.0)
        return 0.0;
    // x = k ln 2 + r with |r| <= ln 2 / 2, then the Taylor series of e^r.
    const double k = std::floor(x * InvLn2 + 0.5);
    const double r = (x - k * Ln2High) - k * Ln2Low;
    return std::ldexp(Horner(ExpSeries, r), static_cast<int>(k));
}

double StrictMath::Log(double x)
{
    if (x <= 0)
        return x == 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
    // x = m 2^e with m in [sqrt(1/2), sqrt(2)); ln m = 2 artanh(s), s = (m-1)/(m+1).
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < Sqrt2 / 2) {
        m = m * 2;
        e = e - 1;
    }
    const double s = (m - 1) / (m + 1);
    return 2 * s * Horner(ArtanhSeries, s * s) + e * Ln2High + e * Ln2Low;
}

double StrictMath::Pow(double x, double y)
{
    if (y == std::floor(y) && std::fabs(y) <= 1024)
        return WholePower(x, static_cast<int>(y));
    if (x == 0)
        return 0.0;
    return x < 0 ? std::numeric_limits<double>::quiet_NaN() : Exp(y * Log(x));
}

double StrictMath::Sin(double x)
{
    return Sine(x, 0);
}

double StrictMath::Cos(double x)
{
    return Sine(x, 1);
}

double StrictMath::Hypot(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

QTransform StrictMath::Rotation(double degrees)
{
    const double radians = degrees * Pi / 180;
    const double s = Sin(radians);
    const double c = Cos(radians);
    return {c, s, -s, c, 0, 0};
}
