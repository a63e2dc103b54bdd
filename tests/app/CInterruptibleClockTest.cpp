// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CInterruptibleClock.h"

#include "app/CSignalExit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct PauseCase
{
    const char* name;
    // When the signal comes: never, before the pause, or from another
    // thread while it runs.
    enum { Never, Before, During } signal;
    std::chrono::milliseconds pause;
    bool toItsEnd;
};

TEST(InterruptibleClockTest, APauseEndsEarlyOnceASignalCame)
{
    const std::vector<PauseCase> cases = {
        {"no signal: the whole pause", PauseCase::Never, 60ms, true},
        {"a signal before it: no pause at all", PauseCase::Before, 10s, false},
        {"a signal during it: it ends then", PauseCase::During, 10s, false},
    };
    for (const PauseCase& row : cases) {
        SCOPED_TRACE(row.name);
        CSignalExit exit;
        const CInterruptibleClock clock(exit);
        if (row.signal == PauseCase::Before)
            std::raise(SIGTERM);
        // The moment of the signal is the case's input, not a wait.
        std::thread sender([&row] {
            if (row.signal == PauseCase::During) {
                std::this_thread::sleep_for(50ms);
                std::raise(SIGTERM);
            }
        });
        const auto start = clock.Now();
        EXPECT_EQ(clock.SleepUntil(start + row.pause), row.toItsEnd);
        const auto slept = clock.Now() - start;
        sender.join();
        if (row.toItsEnd)
            EXPECT_GE(slept, row.pause);
        else
            EXPECT_LT(slept, 5s);
    }
}

} // namespace
