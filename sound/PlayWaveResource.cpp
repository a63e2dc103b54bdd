#include "sound/PlayWaveResource.h"

#include "framework/Resources.h"
#include "sound/CSoundGate.h"

#include <QByteArray>

#include <SDL_mixer.h>

#include <memory>
#include <tuple>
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

} // namespace

void PlayWaveResource(int id)
{
    if (!CSoundGate::IsOpen() || !WakeAudio())
        return;
    if (Mix_Chunk* chunk = Chunk(id))
        Mix_PlayChannel(kEventSoundChannel, chunk, 0);
}
