// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CInterruptibleClock.h"

#include "app/CSignalExit.h"

#include <ctime>
#include <poll.h>

namespace {

timespec Span(std::chrono::nanoseconds span)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span);
    timespec result = {};
    result.tv_sec = seconds.count();
    result.tv_nsec = (span - seconds).count();
    return result;
}

} // namespace

bool CInterruptibleClock::SleepUntil(TimePoint moment) const
{
    // The signal's pipe is only looked at, not read: the main loop still
    // gets the signal once the animation has given up.
    const int signalled = SignalExit.SignalledDescriptor();
    pollfd watched{signalled, POLLIN, 0};
    for (TimePoint now = Now(); now < moment && !CSignalExit::Requested(); now = Now()) {
        const timespec left = Span(moment - now);
        if (::ppoll(&watched, signalled < 0 ? 0 : 1, &left, nullptr) > 0)
            return false;
    }
    return !CSignalExit::Requested();
}
