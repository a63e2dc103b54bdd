// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/AudioDevice.h"

#include "sound/CRestingDevice.h"
#include "sound/CSoundFontSearch.h"
#include "sound/EventSoundStream.h"

#include "framework/InterfaceLanguage.h"
#include "resources/ResourceIds.h"

#include <QFile>
#include <QString>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <optional>
#include <utility>

namespace {

// Frames the event device plays at a time: about 12 ms at 44.1 kHz, so a
// sound is heard within a few tens of milliseconds on a sound server.
constexpr int kSoundBufferFrames = 512;
// Frames the mixer fills at a time for the music: about 93 ms. A sound
// server asks for a quarter of a buffer at a time (or 20 ms, the smaller),
// and each request wakes the program; on the event device's small buffer
// the music took four times the processor time.
constexpr int kMusicBufferFrames = 4096;

// A sound server starts a new stream by taking back what its sink has
// already mixed ahead; what the stream brings in its first few buffers may
// be lost with it (heard as a cut start). Sounds wait until the stream has
// run this long.
constexpr std::chrono::milliseconds kServerWarmUp{30};
std::optional<std::chrono::milliseconds> WarmUpForAll;
std::chrono::milliseconds WarmUp{0};

// The event sounds' own device; none while they rest or share the mixer's.
SDL_AudioDeviceID SoundDeviceId = 0;
// Some drivers take one device at a time (SDL's dummy and disk ones, a card
// without a software mixer). Once a second device has been refused, the
// mixer's device carries the event sounds too, with their small buffer.
bool OneDevice = false;
bool SoundOnMixer = false;
// The event sounds and the music each count as a user of the mixer's device.
int MixerUsers = 0;
int MixerOpens = 0;
QString SoundFont;
QString SoundFontSearched;

bool IsSoundServer(const char* driver)
{
    return driver && (std::strcmp(driver, "pulseaudio") == 0 || std::strcmp(driver, "pipewire") == 0);
}

// Each open device holds the audio subsystem; a driver that started without
// a device keeps its hot-plug thread polling for one, so a failed open lets
// go of it at once, and the next try starts it afresh.
bool StartSubsystem()
{
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void StopSubsystem()
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A sound server's mixer shows each stream by this name, so that the player
// can set the music apart from the sounds.
void NameNextStream(int name)
{
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, LoadMessage(name).toUtf8().constData());
}

// In the event sounds' format, so that they can be added to what it mixes.
bool UseMixer(int bufferFrames)
{
    if (MixerUsers == 0) {
        NameNextStream(OneDevice ? StringId::SoundStreamName : StringId::MusicStreamName);
        if (Mix_OpenAudioDevice(kEventSoundRate, kEventSoundFormat, kEventSoundChannels, bufferFrames, nullptr, 0) != 0)
            return false;
        ++MixerOpens;
    }
    ++MixerUsers;
    return true;
}

void LeaveMixer()
{
    if (--MixerUsers == 0)
        Mix_CloseAudio();
}

void SDLCALL AddEventSound(int, void* buffer, int bytes, void*)
{
    MixEventSound(static_cast<Uint8*>(buffer), bytes);
}

bool PlaySoundsOnMixer()
{
    if (!UseMixer(kSoundBufferFrames))
        return false;
    Mix_RegisterEffect(MIX_CHANNEL_POST, &AddEventSound, nullptr, nullptr);
    SoundOnMixer = true;
    return true;
}

void StopSoundsOnMixer()
{
    Mix_UnregisterEffect(MIX_CHANNEL_POST, &AddEventSound);
    SoundOnMixer = false;
    LeaveMixer();
}

bool OpenOwnSoundDevice()
{
    SDL_AudioSpec wanted{};
    wanted.freq = kEventSoundRate;
    wanted.format = kEventSoundFormat;
    wanted.channels = kEventSoundChannels;
    wanted.samples = kSoundBufferFrames;
    wanted.callback = &FillEventSound;
    NameNextStream(StringId::SoundStreamName);
    // SDL converts to whatever the driver takes, so the sounds keep one format.
    SoundDeviceId = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (SoundDeviceId == 0)
        return false;
    SDL_PauseAudioDevice(SoundDeviceId, 0);
    return true;
}

bool OpenSoundDevice()
{
    if (!StartSubsystem())
        return false;
    bool opened = false;
    if (!OneDevice) {
        opened = OpenOwnSoundDevice();
        // Refused beside the mixer's device: the driver takes only one.
        OneDevice = !opened && MixerUsers > 0;
    }
    if (OneDevice)
        opened = PlaySoundsOnMixer();
    if (!opened) {
        StopSubsystem();
        return false;
    }
    WarmUp = WarmUpForAll.value_or(IsSoundServer(SDL_GetCurrentAudioDriver()) ? kServerWarmUp
                                                                              : std::chrono::milliseconds(0));
    return true;
}

void CloseSoundDevice()
{
    if (SoundOnMixer)
        StopSoundsOnMixer();
    else if (SoundDeviceId != 0)
        SDL_CloseAudioDevice(std::exchange(SoundDeviceId, 0));
    StopEventSound();
    StopSubsystem();
}

bool OpenMusicDevice()
{
    if (!StartSubsystem())
        return false;
    if (UseMixer(OneDevice ? kSoundBufferFrames : kMusicBufferFrames))
        return true;
    if (SoundDeviceId != 0) {
        // The event sounds' device was the only one the driver takes: they
        // move onto the mixer's.
        OneDevice = true;
        SDL_CloseAudioDevice(std::exchange(SoundDeviceId, 0));
        if (PlaySoundsOnMixer() && UseMixer(kSoundBufferFrames))
            return true;
    }
    StopSubsystem();
    return false;
}

void CloseMusicDevice()
{
    LeaveMixer();
    StopSubsystem();
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA's library tells standard error about every card it looks for and
// doesn't find; a missing device is this program's to handle, silently.
void SilenceAlsa()
{
    using SetErrorHandler = int (*)(decltype(&IgnoreAlsaError));
    if (auto* set = reinterpret_cast<SetErrorHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
        set(&IgnoreAlsaError);
}

} // namespace

CRestingDevice& SoundDevice()
{
    // A sound counts only while a device plays it: one left behind when the
    // event sounds could not move onto the mixer's device lets it rest.
    static CRestingDevice device({&OpenSoundDevice, &CloseSoundDevice, [] {
                                      return (SoundDeviceId != 0 || SoundOnMixer) && PlayingEventSound() != nullptr;
                                  }});
    return device;
}

CRestingDevice& MusicDevice()
{
    static CRestingDevice device({&OpenMusicDevice, &CloseMusicDevice, [] { return Mix_PlayingMusic() != 0; }});
    return device;
}

void LoadSoundFontsOnOneThread()
{
    using SetThreads = void (*)(int);
    if (auto* set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads")))
        set(1);
}

QString GeneralMidiSoundFont()
{
    return SoundFont;
}

QString SoundFontPlaces()
{
    return SoundFontSearched;
}

void OpenAudio()
{
    static bool prepared = false;
    if (std::exchange(prepared, true))
        return;
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zuvaltrin");
    // The program's own handlers end it cleanly; SDL's would swallow SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SilenceAlsa();
    LoadSoundFontsOnOneThread();
    // A format whose decoder is missing fails to open like any unreadable file.
    Mix_Init(MIX_INIT_MID | MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    const CSoundFontSearch search = CSoundFontSearch::System();
    SoundFont = search.Find();
    SoundFontSearched = search.Places();
    if (!SoundFont.isEmpty())
        Mix_SetSoundFonts(QFile::encodeName(SoundFont).constData());
    SoundDevice().Enable();
    MusicDevice().Enable();
    SoundDevice().Wake();
}

int MixerOpenings()
{
    return MixerOpens;
}

bool AudioIsOpen()
{
    return SoundDevice().LastOpenWorked();
}

std::chrono::milliseconds AudioWarmUpLeft()
{
    if (!SoundDevice().IsAwake())
        return std::chrono::milliseconds(0);
    const auto ran = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now()
                                                                           - SoundDevice().OpenedAt());
    return std::max(WarmUp - ran, std::chrono::milliseconds(0));
}

void SetAudioWarmUp(std::chrono::milliseconds warmUp)
{
    WarmUpForAll = warmUp;
}

void SetAudioRestAfter(std::chrono::milliseconds pause)
{
    SoundDevice().SetRestAfter(pause);
    MusicDevice().SetRestAfter(pause);
}
