// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/EventSoundStream.h"

#include <SDL_audio.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

// Shared with the device's thread.
struct Stream
{
    std::mutex Lock;
    const QByteArray* Samples = nullptr;
    qsizetype Played = 0;
};

// Never destroyed: the device's thread may still ask while the process exits.
Stream& TheStream()
{
    static Stream* stream = new Stream;
    return *stream;
}

// Hands the next `bytes` of the playing sound (fewer at its end) to `use`
// and moves past them; returns how many it handed over.
template <typename Use>
qsizetype TakeNext(int bytes, Use use)
{
    Stream& stream = TheStream();
    std::lock_guard lock(stream.Lock);
    if (!stream.Samples)
        return 0;
    const qsizetype count = std::min<qsizetype>(bytes, stream.Samples->size() - stream.Played);
    use(stream.Samples->constData() + stream.Played, count);
    stream.Played += count;
    if (stream.Played == stream.Samples->size())
        stream.Samples = nullptr;
    return count;
}

} // namespace

void StartEventSound(const QByteArray* samples)
{
    Stream& stream = TheStream();
    std::lock_guard lock(stream.Lock);
    stream.Samples = samples;
    stream.Played = 0;
}

void StopEventSound()
{
    StartEventSound(nullptr);
}

const QByteArray* PlayingEventSound()
{
    Stream& stream = TheStream();
    std::lock_guard lock(stream.Lock);
    return stream.Samples;
}

void SDLCALL FillEventSound(void*, Uint8* buffer, int bytes)
{
    const qsizetype copied =
        TakeNext(bytes, [buffer](const char* samples, qsizetype count) { std::memcpy(buffer, samples, count); });
    // Signed 16-bit silence is all zeros.
    std::memset(buffer + copied, 0, static_cast<size_t>(bytes - copied));
}

void MixEventSound(Uint8* buffer, int bytes)
{
    TakeNext(bytes, [buffer](const char* samples, qsizetype count) {
        SDL_MixAudioFormat(buffer, reinterpret_cast<const Uint8*>(samples), kEventSoundFormat,
                           static_cast<Uint32>(count), SDL_MIX_MAXVOLUME);
    });
}
