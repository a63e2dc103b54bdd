#pragma once

#include <chrono>

class QString;

// Opens the audio device once, at start-up, to learn whether there is a
// working one; later calls do nothing. Without one the game runs on
// silently.
void OpenAudio();
// Whether OpenAudio found a working device. Every sound and the music are
// silent without one.
bool AudioIsOpen();
// The General MIDI soundfont that MIDI music plays with; empty when none is
// installed, and then MIDI files don't open.
QString GeneralMidiSoundFont();

// The device's mixing thread wakes dozens of times a second even when it
// mixes only silence, so the device is closed while nothing plays and opened
// again for the next sound, before that sound starts.
//
// Opens the device again if it rests; false without a working device.
bool WakeAudio();
// Decoded music belongs to the open device: while any is held the device
// stays open. Every hold is released once.
void HoldAudio();
void ReleaseAudio();
// Lets the device rest once nothing has played for a few seconds; called
// after each sound is started and whenever music is let go.
void LetAudioRest();
// Whether the device is open at this moment.
bool AudioIsAwake();
// How many times the device has been opened: what was set up on an earlier
// opening (a mixing effect) is gone once this changes.
int AudioOpenings();
// How long the device stays open after the last sound (three seconds).
void SetAudioRestAfter(std::chrono::milliseconds pause);
