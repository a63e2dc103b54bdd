// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "game/CRandom.h"

namespace {

// The single-precision value of 1 / 32767 lies just below it, so even the
// largest draw stays below b + 1.
constexpr double kDrawScale = static_cast<double>(static_cast<float>(1.0 / CRandom::kMax));

} // namespace

int RandomInRange(CRandom& random, int a, int b)
{
    const double scaled = random.Next() * kDrawScale * (b - a + 1) + a;
    return static_cast<int>(scaled);
}
