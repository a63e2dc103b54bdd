// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <cstdint>

// Time in whole seconds. The game reads the time only through a clock, so
// tests can set it.
class CClock
{
public:
    virtual ~CClock() = default;
    virtual int64_t Now() const;

    // Calendar time since 1970-01-01 00:00 UTC, as the system's wall clock
    // shows it (and as it is set).
    static const CClock& System();
    // Seconds from an arbitrary start that never goes back nor jumps when
    // the wall clock is set: what spans of time are counted with.
    static const CClock& Monotonic();
};
