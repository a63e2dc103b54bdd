// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CSoundGate.h"

#include "sound/CAudio.h"

#include <algorithm>
#include <utility>

// Keeps a gate in the audio's list exactly while it lives; appending at the back leaves the newest
// last.
CSoundGate::CSoundGate(CAudio& audio, std::function<bool()> mayPlay) : Audio(audio), MayPlay(std::move(mayPlay))
{
    Audio.Gates.push_back(this);
}

CSoundGate::~CSoundGate()
{
    std::erase(Audio.Gates, this);
}
