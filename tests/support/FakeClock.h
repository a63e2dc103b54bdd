// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "framework/CClock.h"

// A clock that stands still until a test moves it.
class FakeClock : public CClock
{
public:
    int64_t Now() const override { return Seconds; }

    int64_t Seconds = 1'000'000;
};
