// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <cstdint>

// The run-time library's generator: 0..32767 from the classic linear
// congruential recurrence, so a seed plays the same game everywhere.
class CRandom
{
public:
    static constexpr int kMax = 32767;

    void Seed(uint32_t seed) { State = seed; }
    int Next()
    {
        State = State * 214013u + 2531011u;
        return static_cast<int>((State >> 16) & 0x7FFF);
    }

private:
    uint32_t State = 1;
};

// A uniform integer in [a, b] from one draw of `random`.
int RandomInRange(CRandom& random, int a, int b);
