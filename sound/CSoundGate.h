// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <functional>

class CAudio;

// Whether the event sounds of `audio` may be heard now (the main window is
// shown and not minimised). A gate decides while it lives, the newest of
// several; without one the sounds are silent, so a gate never outlives what
// it asks. Gates go before their audio.
class CSoundGate
{
public:
    CSoundGate(CAudio& audio, std::function<bool()> mayPlay);
    ~CSoundGate();
    CSoundGate(const CSoundGate&) = delete;
    CSoundGate& operator=(const CSoundGate&) = delete;

private:
    friend class CAudio;

    CAudio& Audio;
    const std::function<bool()> MayPlay;
};
