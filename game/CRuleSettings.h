// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <cstdint>

// The settings the rules consult at each use. The settings store derives
// from it, so a changed option takes effect at its next use.
struct CRuleSettings
{
    int32_t OnSound = 0;
    int32_t Mute = 0;
    int32_t SoundSelect = 0;
    int32_t SoundRemove = 0;
    int32_t SoundMove = 0;
    int32_t ShowNextStep = 0;
    int32_t ShowMove = 0;
    uint32_t SleepExplosion = 0;
    uint32_t SleepJump = 0;
    uint32_t SleepMove = 0;
    uint32_t SleepBorn = 0;

    // An event sound plays only with sound on, its own setting on and the
    // toggle not muting.
    bool SoundAllowed(int32_t eventSetting) const { return OnSound && eventSetting && !Mute; }
};
