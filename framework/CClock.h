#pragma once

#include <cstdint>

// Calendar time in whole seconds since 1970-01-01 00:00 UTC. The game reads
// the time only through a clock, so tests can set it.
class CClock
{
public:
    virtual ~CClock() = default;
    virtual int64_t Now() const;

    static const CClock& System();
};
