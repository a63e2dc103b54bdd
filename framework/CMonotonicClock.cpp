// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CMonotonicClock.h"

#include <thread>

// Reads the steady clock and sleeps on it through one shared instance. This sleep has no early way
// out, so SleepUntil returns true here.
CMonotonicClock::TimePoint CMonotonicClock::Now() const
{
    return std::chrono::steady_clock::now();
}

bool CMonotonicClock::SleepUntil(TimePoint moment) const
{
    std::this_thread::sleep_until(moment);
    return true;
}

const CMonotonicClock& CMonotonicClock::System()
{
    static const CMonotonicClock clock;
    return clock;
}
