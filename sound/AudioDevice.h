// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <chrono>

class QString;

// Prepares the mixer and its decoders, finds the sound font and opens the
// audio device for the first time, at start-up; later calls do nothing.
// Without a working device the game runs on silently.
void OpenAudio();
// Whether the last try to open the device worked (it may rest since). Every
// sound and the music are silent while it doesn't.
bool AudioIsOpen();
// The General MIDI sound font that MIDI music plays with (several joined by
// ':' when SDL_SOUNDFONTS names them); empty when none was found, and then
// MIDI files don't open.
QString GeneralMidiSoundFont();
// Every place looked at for the sound font, for the message that there is none.
QString SoundFontPlaces();
// The synthesiser reads a sound font's samples with a thread for every
// processor when its library was built with OpenMP; one thread does. The
// setting holds for the calling thread only.
void LoadSoundFontsOnOneThread();

// The device's mixing thread wakes dozens of times a second even when it
// mixes only silence, so the device rests while nothing plays: it is closed
// and the audio subsystem shut down with it. It wakes on the player's input,
// before any sound is asked for, so the first sound after a rest starts
// whole; a sound asked for while it rests wakes it too.
//
// Opens the device if it rests and keeps it open for the rest period from
// now; false without a working device. A failed open rests for the period as
// well, and the first wake after that tries again, so a sound server that
// starts later is found.
bool WakeAudio();
// Decoded music belongs to the open device: while any is held the device
// stays open. Every hold is released once.
void HoldAudio();
void ReleaseAudio();
// Whether the device is open at this moment.
bool AudioIsAwake();
// How long the device has left before it rests; zero while it rests.
std::chrono::milliseconds AudioRestsIn();
// How long a sound must still wait before it starts on the device just
// opened: a sound server's new stream may lose its first milliseconds, so
// on such a server (PulseAudio, PipeWire) sounds wait until the stream has
// run 30 ms; zero on other drivers and while the device rests.
std::chrono::milliseconds AudioWarmUpLeft();
// The wait for every driver from the next opening on.
void SetAudioWarmUp(std::chrono::milliseconds warmUp);
// How many times the device has been opened: what was set up on an earlier
// opening (a mixing effect) is gone once this changes.
int AudioOpenings();
// How long the device stays open after the last wake (three seconds).
void SetAudioRestAfter(std::chrono::milliseconds pause);
