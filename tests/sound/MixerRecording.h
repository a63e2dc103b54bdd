// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QByteArray>

#include <SDL_mixer.h>

#include <mutex>

// Keeps what the mixer sends to its device from when it is made, after
// every effect registered before it (until Stop, or until the device closes).
class MixerRecording
{
public:
    MixerRecording() { Mix_RegisterEffect(MIX_CHANNEL_POST, &MixerRecording::Mixed, nullptr, this); }
    ~MixerRecording() { Stop(); }
    MixerRecording(const MixerRecording&) = delete;
    MixerRecording& operator=(const MixerRecording&) = delete;

    // The mixer calls no more once this returns.
    void Stop() { Mix_UnregisterEffect(MIX_CHANNEL_POST, &MixerRecording::Mixed); }
    // Read while the mixer records.
    QByteArray Bytes() const
    {
        std::lock_guard lock(Lock);
        return Heard;
    }

private:
    static void SDLCALL Mixed(int, void* stream, int bytes, void* self)
    {
        auto* recording = static_cast<MixerRecording*>(self);
        std::lock_guard lock(recording->Lock);
        recording->Heard.append(static_cast<const char*>(stream), bytes);
    }

    mutable std::mutex Lock;
    QByteArray Heard;
};
