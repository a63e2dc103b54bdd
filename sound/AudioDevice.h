// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <chrono>

class CRestingDevice;
class QString;

// The game plays on two devices of the sound server (or card). The event
// sounds have one with a small buffer, so a sound is heard within a few
// tens of milliseconds of the input that made it; it wakes on the player's
// input, before any sound is asked for, so the first sound after a rest
// starts whole, and a sound asked for while it rests wakes it too. The
// music plays through the mixer on one with a large buffer, which wakes a
// few times a second instead of hundreds: the music costs little while the
// game waits for the player, and the event device rests then.

// Prepares the mixer and its decoders, finds the sound font and opens the
// event sounds' device for the first time, at start-up; later calls do
// nothing. Without a working device the game runs on silently.
void OpenAudio();
// Whether the last try to open the event sounds' device worked (it may
// rest since). While it doesn't, the sounds are silent, and a music file is
// only checked when it is opened.
bool AudioIsOpen();
// The event sounds' device (EventSoundStream plays on it).
CRestingDevice& SoundDevice();
// The mixer's device, for the music: decoded music holds it open. On a
// driver that takes one device at a time it carries the event sounds too.
CRestingDevice& MusicDevice();
// How many times the mixer's device has been opened: what was set up on an
// earlier opening (a mixing effect) is gone once this changes.
int MixerOpenings();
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

// How long a sound must still wait before it starts on the event device
// just opened: a sound server's new stream may lose its first milliseconds,
// so on such a server (PulseAudio, PipeWire) sounds wait until the stream
// has run 30 ms; zero on other drivers and while the device rests.
std::chrono::milliseconds AudioWarmUpLeft();
// The wait for every driver from the next opening on.
void SetAudioWarmUp(std::chrono::milliseconds warmUp);
// How long both devices stay open after the last wake (three seconds).
void SetAudioRestAfter(std::chrono::milliseconds pause);
