// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "framework/CMonotonicClock.h"

// A steady clock that moves only when a test or a pause moves it: a pause
// ends at once, with the clock at its end.
class FakeMonotonicClock : public CMonotonicClock
{
public:
    TimePoint Now() const override { return Current; }
    bool SleepUntil(TimePoint moment) const override
    {
        if (moment > Current)
            Current = moment;
        return true;
    }
    void Advance(std::chrono::milliseconds span) { Current += span; }

    mutable TimePoint Current{std::chrono::hours(1)};
};
