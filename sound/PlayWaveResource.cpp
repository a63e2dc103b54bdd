#include "sound/PlayWaveResource.h"

#include "framework/Resources.h"

#include <QByteArray>

#include <SDL_mixer.h>

#include <memory>
#include <unordered_map>

namespace {

std::function<bool()> SoundGate;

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

// Each sound is decoded on its first use and kept for the rest of the run;
// a missing or unreadable one is remembered as null.
Mix_Chunk* Chunk(int id)
{
    static std::unordered_map<int, ChunkPtr> chunks;
    const auto [entry, added] = chunks.try_emplace(id);
    if (added)
        entry->second = Decode(LoadWave(id));
    return entry->second.get();
}

bool GateOpen()
{
    return SoundGate && SoundGate();
}

} // namespace

void SetSoundGate(std::function<bool()> mayPlay)
{
    SoundGate = std::move(mayPlay);
}

void PlayWaveResource(int id)
{
    if (!GateOpen() || !AudioIsOpen())
        return;
    if (Mix_Chunk* chunk = Chunk(id))
        Mix_PlayChannel(kEventSoundChannel, chunk, 0);
}
