// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QByteArray>

#include <SDL_audio.h>

// The event sounds' own device plays one sound at a time, in this format;
// SDL converts it for the driver where needed.
inline constexpr int kEventSoundRate = 44100;
inline constexpr SDL_AudioFormat kEventSoundFormat = AUDIO_S16SYS;
inline constexpr int kEventSoundChannels = 2;

// Starts `samples` (in the format above) from its first sample, cutting off
// the sound still playing. The samples must outlive their playing.
void StartEventSound(const QByteArray* samples);
void StopEventSound();
// The samples playing now; null while the device plays silence.
const QByteArray* PlayingEventSound();
// The device's callback, on its own thread: the playing sound, then silence.
void SDLCALL FillEventSound(void* unused, Uint8* buffer, int bytes);
// Adds the playing sound to what the mixer has mixed into `buffer`, on a
// device that the music shares.
void MixEventSound(Uint8* buffer, int bytes);
