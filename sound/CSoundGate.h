// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <functional>

// Whether the event sounds may be heard now (the main window is shown and
// not minimised). A gate decides while it lives, the newest of several;
// without one the sounds are silent, so a gate never outlives what it asks.
class CSoundGate
{
public:
    explicit CSoundGate(std::function<bool()> mayPlay);
    ~CSoundGate();
    CSoundGate(const CSoundGate&) = delete;
    CSoundGate& operator=(const CSoundGate&) = delete;

    // What the newest living gate says; false without one.
    static bool IsOpen();

private:
    const std::function<bool()> MayPlay;
};
