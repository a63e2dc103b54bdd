// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QtGlobal>

// The sanitizer build runs the same code a few times slower than a plain
// one, so a test's upper bound on real time widens by this factor there;
// the faults the bounds guard against (a read that blocks, a call that
// waits for a render, a timer that misses its tick) take longer still.
#ifdef ZV_SANITIZED_BUILD
inline constexpr qint64 kRealTimeScale = 4;
#else
inline constexpr qint64 kRealTimeScale = 1;
#endif

constexpr qint64 RealTimeBoundMs(qint64 ms)
{
    return ms * kRealTimeScale;
}
