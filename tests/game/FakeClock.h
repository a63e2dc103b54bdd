#pragma once

#include "CClock.h"

// A clock that stands still until a test moves it.
class FakeClock : public CClock
{
public:
    int64_t Now() const override { return Time; }

    int64_t Time = 1'000'000;
};
