// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/PlayWaveResource.h"

#include "framework/Resources.h"
#include "sound/CSoundGate.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTimer>

#include <SDL_mixer.h>

#include <memory>
#include <tuple>
#include <utility>
#include <unordered_map>

namespace {

struct FreeChunk
{
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, FreeChunk>;

ChunkPtr Decode(const QByteArray& wave)
{
    if (wave.isEmpty())
        return nullptr;
    return ChunkPtr(Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), static_cast<int>(wave.size())), 1));
}

// The rate, format and channels of the open device.
using DeviceFormat = std::tuple<int, Uint16, int>;

DeviceFormat OpenFormat()
{
    DeviceFormat format{};
    Mix_QuerySpec(&std::get<0>(format), &std::get<1>(format), &std::get<2>(format));
    return format;
}

// Each sound is decoded on its first use, in the device's format, and kept
// while the device reopens in that format; a missing or unreadable one is
// remembered as null.
Mix_Chunk* Chunk(int id)
{
    static std::unordered_map<int, ChunkPtr> chunks;
    static DeviceFormat decodedFor{};
    if (const DeviceFormat now = OpenFormat(); now != decodedFor) {
        chunks.clear();
        decodedFor = now;
    }
    const auto [entry, added] = chunks.try_emplace(id);
    if (added)
        entry->second = Decode(LoadWave(id));
    return entry->second.get();
}

Mix_Chunk* Waiting = nullptr;

void StartWaiting()
{
    Mix_Chunk* const chunk = std::exchange(Waiting, nullptr);
    if (chunk && CSoundGate::IsOpen() && AudioIsAwake())
        Mix_PlayChannel(kEventSoundChannel, chunk, 0);
}

// The one sound that waits for the device to warm up; a newer one takes its place.
QTimer& WarmUpTimer()
{
    static QTimer* timer = [] {
        auto* created = new QTimer(QCoreApplication::instance());
        created->setSingleShot(true);
        created->setTimerType(Qt::PreciseTimer);
        QObject::connect(created, &QTimer::timeout, &StartWaiting);
        return created;
    }();
    return *timer;
}

} // namespace

void PlayWaveResource(int id)
{
    if (!CSoundGate::IsOpen() || !WakeAudio())
        return;
    Mix_Chunk* const chunk = Chunk(id);
    if (!chunk)
        return;
    const std::chrono::milliseconds warmUp = AudioWarmUpLeft();
    if (warmUp.count() > 0 && QCoreApplication::instance()) {
        Waiting = chunk;
        WarmUpTimer().start(warmUp);
        return;
    }
    Waiting = nullptr;
    Mix_PlayChannel(kEventSoundChannel, chunk, 0);
}
