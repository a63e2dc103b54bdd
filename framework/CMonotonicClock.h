// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <chrono>

// The steady clock that animations are paced by, and the pause until a
// moment on it. Tests replace it, so a pause costs them no time; the
// program's own one lets a signal end a pause early.
class CMonotonicClock
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~CMonotonicClock() = default;
    virtual TimePoint Now() const;
    // False when the pause was cut short because the program is ending.
    virtual bool SleepUntil(TimePoint moment) const;

    static const CMonotonicClock& System();
};
