// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CSoundGate.h"

#include <algorithm>
#include <vector>

namespace {

// Oldest first; only the user-interface thread builds and asks gates.
std::vector<const CSoundGate*>& LivingGates()
{
    static std::vector<const CSoundGate*> gates;
    return gates;
}

} // namespace

CSoundGate::CSoundGate(std::function<bool()> mayPlay) : MayPlay(std::move(mayPlay))
{
    LivingGates().push_back(this);
}

CSoundGate::~CSoundGate()
{
    std::erase(LivingGates(), this);
}

bool CSoundGate::IsOpen()
{
    const std::vector<const CSoundGate*>& gates = LivingGates();
    return !gates.empty() && gates.back()->MayPlay && gates.back()->MayPlay();
}
