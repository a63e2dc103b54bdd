// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CClock.h"

#include <chrono>
#include <ctime>

namespace {

// Two stateless clocks share one interface: the base class reads calendar time, this subclass
// overrides Now with the steady clock, and callers choose through System or Monotonic.
class CSteadyClock : public CClock
{
public:
    int64_t Now() const override
    {
        const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
        // The cast truncates: 1999 ms gives 1 second.
        return std::chrono::duration_cast<std::chrono::seconds>(sinceStart).count();
    }
};

} // namespace

int64_t CClock::Now() const
{
    return std::time(nullptr);
}

const CClock& CClock::System()
{
    static const CClock clock;
    return clock;
}

const CClock& CClock::Monotonic()
{
    static const CSteadyClock clock;
    return clock;
}
