#pragma once

#include "sound/AudioDevice.h"

class QWidget;

// The mixer channel the event sounds share, so that one plays at a time.
inline constexpr int kEventSoundChannel = 0;

// The main window whose state silences the event sounds; silent until set.
void SetSoundWindow(QWidget* mainWindow);
// Plays built-in sound `id` without waiting, cutting off the one still
// playing. Silent while the main window is minimised or hidden, and for a
// missing resource. The callers check the settings' gate.
void PlayWaveResource(int id);
