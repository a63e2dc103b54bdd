// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QByteArray>

#include <SDL_audio.h>

#include <chrono>
#include <mutex>

// The event sounds' own device plays one sound at a time, in this format;
// SDL converts it for the driver where needed.
inline constexpr int kEventSoundRate = 44100;
inline constexpr SDL_AudioFormat kEventSoundFormat = AUDIO_S16SYS;
inline constexpr int kEventSoundChannels = 2;

// The one event sound playing, shared with the thread of the device that
// plays it.
class CEventSoundStream
{
public:
    // Starts `samples` (in the format above) from its first sample, cutting
    // off the sound still playing; the device's thread holds them back until
    // `from`, so the wait never depends on the user-interface thread. The
    // samples must outlive their playing.
    void Start(const QByteArray* samples,
               std::chrono::steady_clock::time_point from = std::chrono::steady_clock::time_point());
    void Stop();
    // A device starts to play the stream: a sound waits until the device has
    // taken `warmUpBytes` of it, silence or not, as well as until its time.
    void Opened(qsizetype warmUpBytes);
    // The samples playing or held back; null while the device plays silence.
    const QByteArray* Playing() const;
    // Whether the device has taken any of them yet.
    bool Started() const;

    // The event device's callback, on its own thread, `stream` being this:
    // the playing sound, then silence.
    static void SDLCALL Fill(void* stream, Uint8* buffer, int bytes);
    // A mixing effect on the music's device, `stream` being this: adds the
    // playing sound to what the mixer has mixed into `buffer`.
    static void SDLCALL Mix(int channel, void* buffer, int bytes, void* stream);

private:
    // Hands the next `bytes` of the playing sound (fewer at its end) to `use`
    // and moves past them; returns how many it handed over.
    template <typename Use>
    qsizetype TakeNext(int bytes, Use use);

    mutable std::mutex Lock;
    const QByteArray* Samples = nullptr;
    std::chrono::steady_clock::time_point From;
    qsizetype Played = 0;
    qsizetype WarmUpBytes = 0;
    // What the device has taken since it opened, up to WarmUpBytes.
    qsizetype Taken = 0;
};
