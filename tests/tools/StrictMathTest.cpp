// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/StrictMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace {

// How many doubles lie between a and b (0 when equal), across zero too.
int64_t UlpsApart(double a, double b)
{
    int64_t x = 0;
    int64_t y = 0;
    // Copies the bits unchanged; a cast would convert the value instead.
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    // Negative doubles have the sign bit set, so their bits read as integers that run the wrong
    // way. Subtracting from the minimum turns them round: -0.0 has the bits of the minimum and
    // becomes 0, like +0.0, and the negative double next to zero becomes -1. The integers then
    // sort as the doubles do, and the smallest positive and negative doubles are 2 apart.
    if (x < 0)
        x = std::numeric_limits<int64_t>::min() - x;
    if (y < 0)
        y = std::numeric_limits<int64_t>::min() - y;
    return x > y ? x - y : y - x;
}

// Each function against the C library's over an even grid of its arguments,
// within the units in the last place the row allows. Whole powers multiply
// their way there, so their error grows with the number of squarings; a
// fractional power goes through Exp(y Log(x)), whose rounding y magnifies.
TEST(StrictMathTest, AgreesWithTheCLibraryWithinAFewUnitsInTheLastPlace)
{
    struct Row
    {
        const char* name;
        // Holds a plain function as well as a lambda that fixes the second argument, as the Pow
        // and Hypot rows do.
        std::function<double(double)> strict;
        std::function<double(double)> library;
        double from;
        double to;
        // The largest distance allowed at any point of the grid.
        int64_t ulps;
    };
    const std::vector<Row> rows = {
        {"Exp near zero", StrictMath::Exp, [](double x) { return std::exp(x); }, -5, 5, 2},
        {"Exp over its range", StrictMath::Exp, [](double x) { return std::exp(x); }, -700, 700, 2},
        {"Log", StrictMath::Log, [](double x) { return std::log(x); }, 1e-6, 1e6, 2},
        {"Sin over a few turns", StrictMath::Sin, [](double x) { return std::sin(x); }, -7, 7, 4},
        {"Sin of thousands", StrictMath::Sin, [](double x) { return std::sin(x); }, -5000, 5000, 4},
        {"Cos over a few turns", StrictMath::Cos, [](double x) { return std::cos(x); }, -7, 7, 4},
        {"Cos of thousands", StrictMath::Cos, [](double x) { return std::cos(x); }, -5000, 5000, 4},
        {"Pow to 2.2 (a gamma)", [](double x) { return StrictMath::Pow(x, 2.2); },
         [](double x) { return std::pow(x, 2.2); }, 0.001, 1, 32},
        {"Pow to 1/2.4 (sRGB)", [](double x) { return StrictMath::Pow(x, 1 / 2.4); },
         [](double x) { return std::pow(x, 1 / 2.4); }, 0.001, 1, 8},
        {"Pow to the 7th", [](double x) { return StrictMath::Pow(x, 7); }, [](double x) { return std::pow(x, 7); }, -3,
         3, 4},
        {"Pow to the -3rd", [](double x) { return StrictMath::Pow(x, -3); }, [](double x) { return std::pow(x, -3); },
         0.5, 40, 4},
        {"Hypot with 3", [](double x) { return StrictMath::Hypot(x, 3); }, [](double x) { return std::hypot(x, 3); },
         -1000, 1000, 2},
    };
    // Both ends are included, so each row tests 20001 points.
    constexpr int kSteps = 20000;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Only the worst point is kept and checked after the loop, so a bad row gives one message
        // and not thousands.
        int64_t worst = 0;
        double worstAt = row.from;
        for (int step = 0; step <= kSteps; ++step) {
            // Worked out afresh from the step, so rounding errors don't add up along the grid.
            // From -5 to 5, step 10000 gives -5 + 10 * 10000 / 20000 = 0.
            const double x = row.from + (row.to - row.from) * step / kSteps;
            const int64_t apart = UlpsApart(row.strict(x), row.library(x));
            // Of equally bad points, the first one is reported.
            if (apart > worst) {
                worst = apart;
                worstAt = x;
            }
        }
        EXPECT_LE(worst, row.ulps) << "at " << worstAt;
    }
}

// These results must match exactly, with no allowance for rounding. The largest double is near
// e^709.78, so 710 overflows to infinity; -746 lies below the smallest subnormal, near e^-744.4,
// and must give 0.
TEST(StrictMathTest, ExactValuesAndTheEdgesOfTheDomains)
{
    struct Row
    {
        const char* name;
        double value;
        double expected;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    const std::vector<Row> rows = {
        {"Exp(0)", StrictMath::Exp(0), 1},
        {"Exp beyond the largest double", StrictMath::Exp(710), infinity},
        {"Exp below the smallest", StrictMath::Exp(-746), 0},
        {"Log(1)", StrictMath::Log(1), 0},
        {"Log(0)", StrictMath::Log(0), -infinity},
        {"Sin(0)", StrictMath::Sin(0), 0},
        {"Cos(0)", StrictMath::Cos(0), 1},
        {"Pow(x, 0)", StrictMath::Pow(0.3, 0), 1},
        {"Pow(2, 10)", StrictMath::Pow(2, 10), 1024},
        {"Pow(2, -2)", StrictMath::Pow(2, -2), 0.25},
        {"Pow(-2, 3), a whole power of a negative", StrictMath::Pow(-2, 3), -8},
        {"Pow(0, 0.5)", StrictMath::Pow(0, 0.5), 0},
        {"Hypot(3, 4)", StrictMath::Hypot(3, 4), 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.value, row.expected);
    }
    // NaN compares unequal even to itself, so these two can't be rows of the table.
    EXPECT_TRUE(std::isnan(StrictMath::Log(-1)));
    EXPECT_TRUE(std::isnan(StrictMath::Pow(-2, 0.5)));
}

TEST(StrictMathTest, RotationTurnsAsQtDoes)
{
    // Covers several quadrants, a negative angle and one just short of a full turn.
    for (const double degrees : {0.0, 30.0, 45.0, 90.0, 135.0, -60.0, 200.0, 359.0}) {
        SCOPED_TRACE(degrees);
        const QTransform strict = StrictMath::Rotation(degrees);
        const QTransform qt = QTransform().rotate(degrees);
        // Leaves room for the last bits: a cosine of 90 degrees taken from a rounded pi/2 comes
        // out near 6e-17, not 0.
        EXPECT_NEAR(strict.m11(), qt.m11(), 1e-15);
        EXPECT_NEAR(strict.m12(), qt.m12(), 1e-15);
        EXPECT_NEAR(strict.m21(), qt.m21(), 1e-15);
        EXPECT_NEAR(strict.m22(), qt.m22(), 1e-15);
        // A pure rotation has no shift, so these are compared exactly.
        EXPECT_EQ(strict.dx(), 0);
        EXPECT_EQ(strict.dy(), 0);
    }
}

} // namespace
