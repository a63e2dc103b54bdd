// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "sound/AudioDevice.h"

// Plays built-in sound `id` without waiting, cutting off the one still
// playing, from its first sample, on the event sounds' device; on a device
// just opened it starts once the device has warmed up (AudioWarmUpLeft).
// Silent while no sound gate is open (CSoundGate), and for a missing
// resource. The callers check the settings' gate.
void PlayWaveResource(int id);
