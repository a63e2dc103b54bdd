#pragma once

#include <chrono>

// The steady clock that animations are paced by, and the pause until a
// moment on it. Tests replace it, so a pause costs them no time.
class CMonotonicClock
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~CMonotonicClock() = default;
    virtual TimePoint Now() const;
    virtual void SleepUntil(TimePoint moment) const;

    static const CMonotonicClock& System();
};
