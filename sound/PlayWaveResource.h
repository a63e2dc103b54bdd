#pragma once

#include "sound/AudioDevice.h"

#include <functional>

// The mixer channel the event sounds share, so that one plays at a time.
inline constexpr int kEventSoundChannel = 0;

// Whether the event sounds may be heard now (the main window is shown and
// not minimised); silent while none is set.
void SetSoundGate(std::function<bool()> mayPlay);
// Plays built-in sound `id` without waiting, cutting off the one still
// playing. Silent while the gate is closed, and for a missing resource. The
// callers check the settings' gate.
void PlayWaveResource(int id);
