// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/AudioDevice.h"

#include "sound/CSoundFontSearch.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTimer>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <optional>

namespace {

// Frames the mixer fills at a time: about 17 ms at 44.1 kHz, so a sound is
// heard within a few tens of milliseconds on a sound server. On PulseAudio
// 512 frames ran dry about once every five seconds of music on a busy
// machine; 768 did not.
constexpr int kBufferFrames = 768;

// A pause shorter than this between two wakes keeps the device open, so a
// game in play never waits for it.
std::chrono::milliseconds RestAfter{3000};

// A sound server starts a new stream by taking back what its sink has
// already mixed ahead; what the stream brings in its first few buffers may
// be lost with it (heard as a cut start). Sounds wait until the stream has
// run this long.
constexpr std::chrono::milliseconds kServerWarmUp{30};
std::optional<std::chrono::milliseconds> WarmUpForAll;
std::chrono::milliseconds WarmUp{0};
std::chrono::steady_clock::time_point OpenedAt;

enum class EDevice {
    Resting,
    Awake,
    // The last open failed; the next wake after the rest period tries again.
    Refused,
};

bool Prepared = false;
EDevice State = EDevice::Resting;
bool LastOpenWorked = false;
int Holds = 0;
int Openings = 0;
QString SoundFont;
QString SoundFontSearched;

void ShutAudioDown()
{
    if (SDL_WasInit(SDL_INIT_AUDIO))
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool IsSoundServer(const char* driver)
{
    return driver && (std::strcmp(driver, "pulseaudio") == 0 || std::strcmp(driver, "pipewire") == 0);
}

bool OpenDevice()
{
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0) {
        State = EDevice::Awake;
        OpenedAt = std::chrono::steady_clock::now();
        WarmUp = WarmUpForAll.value_or(IsSoundServer(SDL_GetCurrentAudioDriver()) ? kServerWarmUp
                                                                                   : std::chrono::milliseconds(0));
        LastOpenWorked = true;
        ++Openings;
        return true;
    }
    // A driver that started without a device keeps its hot-plug thread
    // polling for one; the next try starts the subsystem afresh.
    ShutAudioDown();
    State = EDevice::Refused;
    LastOpenWorked = false;
    return false;
}

bool Busy()
{
    return Holds > 0 || Mix_Playing(-1) > 0 || Mix_PlayingMusic() != 0;
}

void OnRestTimeout();

QTimer& RestTimer()
{
    static QTimer* timer = [] {
        auto* created = new QTimer(QCoreApplication::instance());
        created->setSingleShot(true);
        created->setInterval(RestAfter);
        QObject::connect(created, &QTimer::timeout, &OnRestTimeout);
        return created;
    }();
    return *timer;
}

void StartRestTimer()
{
    if (QCoreApplication::instance())
        RestTimer().start();
}

void OnRestTimeout()
{
    if (State == EDevice::Refused) {
        State = EDevice::Resting;
        return;
    }
    if (State != EDevice::Awake)
        return;
    if (Busy()) {
        StartRestTimer();  // a long sound still plays: look again later
        return;
    }
    Mix_CloseAudio();
    ShutAudioDown();
    State = EDevice::Resting;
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
    if (Prepared)
        return;
    Prepared = true;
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
    WakeAudio();
}

bool AudioIsOpen()
{
    return Prepared && LastOpenWorked;
}

bool WakeAudio()
{
    if (!Prepared || State == EDevice::Refused)
        return false;
    if (State == EDevice::Resting && !OpenDevice()) {
        StartRestTimer();
        return false;
    }
    StartRestTimer();
    return true;
}

void HoldAudio()
{
    ++Holds;
}

void ReleaseAudio()
{
    --Holds;
    if (State == EDevice::Awake)
        StartRestTimer();
}

bool AudioIsAwake()
{
    return State == EDevice::Awake;
}

std::chrono::milliseconds AudioRestsIn()
{
    if (State != EDevice::Awake || !QCoreApplication::instance() || !RestTimer().isActive())
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(RestTimer().remainingTime());
}

std::chrono::milliseconds AudioWarmUpLeft()
{
    if (State != EDevice::Awake)
        return std::chrono::milliseconds(0);
    const auto ran = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - OpenedAt);
    return std::max(WarmUp - ran, std::chrono::milliseconds(0));
}

void SetAudioWarmUp(std::chrono::milliseconds warmUp)
{
    WarmUpForAll = warmUp;
}

int AudioOpenings()
{
    return Openings;
}

void SetAudioRestAfter(std::chrono::milliseconds pause)
{
    RestAfter = pause;
    if (QCoreApplication::instance())
        RestTimer().setInterval(pause);
}
