// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "framework/CMonotonicClock.h"

class CSignalExit;

// The steady clock the animations pause on, whose pauses a signal that ends
// the run interrupts: a move in progress never holds the end up.
class CInterruptibleClock : public CMonotonicClock
{
public:
    explicit CInterruptibleClock(const CSignalExit& signalExit) : SignalExit(signalExit) {}

    // False when a signal cut the pause short (or had come before it).
    bool SleepUntil(TimePoint moment) const override;

private:
    const CSignalExit& SignalExit;
};
