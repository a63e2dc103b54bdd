#include "framework/CClock.h"

#include <ctime>

int64_t CClock::Now() const
{
    return static_cast<int64_t>(std::time(nullptr));
}

const CClock& CClock::System()
{
    static const CClock clock;
    return clock;
}
