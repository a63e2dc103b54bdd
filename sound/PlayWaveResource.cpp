#include "PlayWaveResource.h"

#include "Resources.h"

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <SDL_mixer.h>

#include <unordered_map>

namespace {

QPointer<QWidget> SoundWindow;

Mix_Chunk* Decode(const QByteArray& wave)
{
    if (wave.isEmpty())
        return nullptr;
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), static_cast<int>(wave.size())), 1);
}

// Each sound is decoded on its first use and kept for the rest of the run;
// a missing or unreadable one is remembered as null.
Mix_Chunk* Chunk(int id)
{
    static std::unordered_map<int, Mix_Chunk*> chunks;
    const auto [entry, added] = chunks.try_emplace(id, nullptr);
    if (added)
        entry->second = Decode(LoadWave(id));
    return entry->second;
}

bool WindowAllowsSound()
{
    return SoundWindow && SoundWindow->isVisible() && !SoundWindow->isMinimized();
}

} // namespace

void SetSoundWindow(QWidget* mainWindow)
{
    SoundWindow = mainWindow;
}

void PlayWaveResource(int id)
{
    if (!WindowAllowsSound() || !AudioIsOpen())
        return;
    if (Mix_Chunk* chunk = Chunk(id))
        Mix_PlayChannel(kEventSoundChannel, chunk, 0);
}
