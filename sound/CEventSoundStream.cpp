// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CEventSoundStream_p.h"

#include <algorithm>
#include <cstring>

// Feeds one event sound at a time to an audio device, alone through Fill or added to the mixer's
// output through Mix. Both callbacks draw their bytes from TakeNext, which shares one lock with
// the methods that start, stop or query the sound.
template <typename Use>
qsizetype CEventSoundStream::TakeNext(int bytes, Use use)
{
    std::lock_guard lock(Lock);
    // Judged before this request is counted: with a warm-up of three buffers, the fourth request
    // is the first that can carry sound.
    const bool warm = Taken >= WarmUpBytes && std::chrono::steady_clock::now() >= From;
    Taken = std::min(Taken + bytes, WarmUpBytes);
    if (!Samples || (Played == 0 && !warm))
        return 0;
    const qsizetype count = std::min<qsizetype>(bytes, Samples->size() - Played);
    // Copied under the lock, so once Stop returns the old samples are no longer read.
    use(Samples->constData() + Played, count);
    Played += count;
    if (Played == Samples->size())
        Samples = nullptr;
    return count;
}

void CEventSoundStream::Start(const QByteArray* samples, std::chrono::steady_clock::time_point from)
{
    std::lock_guard lock(Lock);
    Samples = samples;
    From = from;
    Played = 0;
}

void CEventSoundStream::Opened(qsizetype warmUpBytes)
{
    std::lock_guard lock(Lock);
    WarmUpBytes = warmUpBytes;
    // A newly opened device has to take the whole warm-up again.
    Taken = 0;
}

void CEventSoundStream::Stop()
{
    Start(nullptr);
}

const QByteArray* CEventSoundStream::Playing() const
{
    std::lock_guard lock(Lock);
    return Samples;
}

bool CEventSoundStream::Started() const
{
    std::lock_guard lock(Lock);
    return Samples && Played > 0;
}

void SDLCALL CEventSoundStream::Fill(void* stream, Uint8* buffer, int bytes)
{
    const qsizetype copied = static_cast<CEventSoundStream*>(stream)->TakeNext(
        bytes, [buffer](const char* samples, qsizetype count) { std::memcpy(buffer, samples, count); });
    // Signed 16-bit silence is all zeros.
    std::memset(buffer + copied, 0, static_cast<size_t>(bytes - copied));
}

void SDLCALL CEventSoundStream::Mix(int, void* buffer, int bytes, void* stream)
{
    // While nothing is due, the mixer's buffer stays as it was.
    static_cast<CEventSoundStream*>(stream)->TakeNext(bytes, [buffer](const char* samples, qsizetype count) {
        SDL_MixAudioFormat(static_cast<Uint8*>(buffer), reinterpret_cast<const Uint8*>(samples), kEventSoundFormat,
                           static_cast<Uint32>(count), SDL_MIX_MAXVOLUME);
    });
}
