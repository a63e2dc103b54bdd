// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "game/CRandom.h"
#include "game/FormatPlayTime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A generator whose next draw is `draw`: the seed is found by running the
// recurrence backwards (214013 is odd, so it has an inverse mod 2^32).
CRandom GeneratorDrawingNext(int draw)
{
    // Newton's iteration for an inverse modulo a power of two. An odd number is its own inverse
    // modulo 8, so the start value has 3 right bits, and each round doubles them: 6, 12, 24, 48.
    // Unsigned overflow wraps, which is the reduction modulo 2^32.
    uint32_t inverse = 214013u;
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - 214013u * inverse;
    // The draw is read from bit 16 upwards, so the low half of the state can stay zero.
    const uint32_t state = static_cast<uint32_t>(draw) << 16;
    CRandom random;
    random.Seed((state - 2531011u) * inverse);
    return random;
}

TEST(RandomTest, SeedOneGivesTheClassicSequence)
{
    CRandom random;
    random.Seed(1);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i)
        draws.push_back(random.Next());
    EXPECT_EQ(draws, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

TEST(RandomTest, RandomInRangeScalesOneDrawWithTheSinglePrecisionFactor)
{
    struct Case
    {
        const char* name;
        int draw;
        int a;
        int b;
        int expected;
    };
    // 4681 times 7 is 32767, the largest draw, so the step from 0 to 1 lies between 4681 and 4682.
    // Both ends of a range can be drawn.
    const std::vector<Case> cases = {
        {"the smallest draw gives a", 0, 0, 6, 0},
        {"the largest draw stays below 7", 32767, 0, 6, 6},
        {"the largest draw with an offset", 32767, 3, 9, 9},
        {"an exact seventh falls just short of 1", 4681, 0, 6, 0},
        {"just past a seventh", 4682, 0, 6, 1},
        {"half way over 81 cells", 16384, 0, 80, 40},
        {"a one-cell range", 32767, 0, 0, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        CRandom random = GeneratorDrawingNext(row.draw);
        // The copy is advanced for the check, so random still has its draw left for RandomInRange.
        CRandom probe = random;
        ASSERT_EQ(probe.Next(), row.draw);
        EXPECT_EQ(RandomInRange(random, row.a, row.b), row.expected);
    }
}

TEST(FormatPlayTimeTest, HoursMinutesAndSeconds)
{
    struct Case
    {
        int64_t seconds;
        const char* text;
    };
    // 362439 is 100 * 3600 + 40 * 60 + 39. Hours below 100 are padded with blanks to three places.
    for (const Case& row : std::vector<Case>{
             {0, "  0:00:00"}, {307, "  0:05:07"}, {3599, "  0:59:59"}, {3600, "  1:00:00"}, {362439, "100:40:39"}}) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(FormatPlayTime(row.seconds).toStdString(), row.text);
    }
}

} // namespace
