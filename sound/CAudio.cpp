// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CAudio.h"

#include "sound/AudioDriverChoice_p.h"
#include "sound/CEventSoundStream_p.h"
#include "sound/CMusicStream_p.h"
#include "sound/CRestingDevice_p.h"
#include "sound/CSoundFontSearch.h"
#include "sound/CSoundGate.h"
#include "sound/SoundFontThreads_p.h"

#include "framework/InterfaceLanguage.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"

#include <QFile>
#include <QLoggingCategory>
#include <QtGlobal>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <utility>

namespace {

// Why sound failed, off by default: QT_LOGGING_RULES="zuvaltrin.sound=true".
Q_LOGGING_CATEGORY(lcSound, "zuvaltrin.sound", QtCriticalMsg)

// Frames the event device plays at a time: about 12 ms at 44.1 kHz, so a
// sound is heard within a few tens of milliseconds on a sound server.
constexpr int kSoundBufferFrames = 512;
// Frames the mixer fills at a time for the music: about 93 ms. A sound
// server asks for a quarter of a buffer at a time (or 20 ms, the smaller),
// and each request wakes the program; on the event device's small buffer
// the music took four times the processor time.
constexpr int kMusicBufferFrames = 4096;

// PulseAudio starts a new stream by taking back what its sink has already
// mixed ahead; what the stream brings in its first few buffers may be lost
// with it (heard as a cut start). Sounds wait until the stream has run this
// long. PipeWire keeps them whole without it.
constexpr std::chrono::milliseconds kServerWarmUp{30};

bool NeedsWarmUp(const char* driver)
{
    return driver && std::strcmp(driver, "pulseaudio") == 0;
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

// The two streams a sound server's mixer shows: by its name in the
// interface language, and by a media role of our own, by which PulseAudio
// and WirePlumber keep the player's volume and mute for each apart (without
// one both fall back to the application's name and share one entry).
struct StreamIdentity
{
    int Name;
    const char* Role;
};
constexpr StreamIdentity kSoundStream{StringId::SoundStreamName, "zuvaltrin-sounds"};
constexpr StreamIdentity kMusicStream{StringId::MusicStreamName, "zuvaltrin-music"};

// Read when a device opens. SDL gives the role to PipeWire itself; its
// PulseAudio driver passes no role, but the server's library takes the
// connection's properties from PULSE_PROP_*. That gives each stream its own
// role only where the driver connects anew for each device (SDL 2.26); one
// that shares a connection among devices (SDL 2.32) gives both the role of
// the first.
void IdentifyNextStream(const StreamIdentity& stream)
{
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, LoadMessage(stream.Name).toUtf8().constData());
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, stream.Role);
    qputenv("PULSE_PROP_media.role", stream.Role);
}

// The samples of a WAVE file in the event device's format; none when it
// doesn't decode.
std::optional<QByteArray> Decode(const QByteArray& wave)
{
    if (wave.isEmpty())
        return std::nullopt;
    SDL_AudioSpec spec{};
    Uint8* decoded = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), static_cast<int>(wave.size())), 1, &spec, &decoded,
                        &length))
        return std::nullopt;
    SDL_AudioCVT conversion{};
    const bool convertible = SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, kEventSoundFormat,
                                               kEventSoundChannels, kEventSoundRate)
                             >= 0;
    QByteArray samples;
    if (convertible) {
        samples.resize(static_cast<qsizetype>(length) * conversion.len_mult);
        std::memcpy(samples.data(), decoded, length);
    }
    SDL_FreeWAV(decoded);
    if (!convertible)
        return std::nullopt;
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&conversion) != 0)
        return std::nullopt;
    samples.resize(conversion.len_cvt);
    return samples;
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

CAudio::CAudio()
    : TheEventStream(std::make_unique<CEventSoundStream>()), TheMusicStream(std::make_unique<CMusicStream>()),
      // A sound counts only while a device plays it: one left behind when
      // the event sounds could not move onto the mixer's device lets it rest.
      TheSoundDevice(std::make_unique<CRestingDevice>(CRestingDevice::Operations{
          [this] { return OpenSoundDevice(); }, [this] { CloseSoundDevice(); },
          [this] { return (SoundDeviceId != 0 || SoundOnMixer) && TheEventStream->Playing() != nullptr; }})),
      TheMusicDevice(std::make_unique<CRestingDevice>(
          CRestingDevice::Operations{[this] { return OpenMusicDevice(); }, [this] { CloseMusicDevice(); },
                                     [] { return Mix_PlayingMusic() != 0; }})),
      TheRenderLock(std::make_shared<std::mutex>())
{
}

CAudio::~CAudio()
{
    // Closing a device waits for its thread, which then reads nothing more.
    TheSoundDevice->Close();
    TheMusicDevice->Close();
    if (Prepared)
        Mix_Quit();
}

void CAudio::Open()
{
    if (std::exchange(Prepared, true))
        return;
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zuvaltrin");
    // SDL_AUDIODRIVER, when set, outweighs the hint.
    if (const QByteArray drivers = PreferredAudioDrivers(qEnvironmentVariable("XDG_RUNTIME_DIR")); !drivers.isEmpty())
        SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.constData());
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
    TheSoundDevice->Enable();
    TheMusicDevice->Enable();
    TheSoundDevice->Wake();
}

void CAudio::ReportFailure(const char* what, const QString& reason)
{
    qCWarning(lcSound, "%s: %s", what, qUtf8Printable(reason));
    if (!std::exchange(FailureTold, true))
        emit FirstFailure(LoadMessage(StringId::SoundFailed).arg(reason));
}

bool CAudio::IsOpen() const
{
    return TheSoundDevice->LastOpenWorked();
}

bool CAudio::MayPlay() const
{
    return !Gates.empty() && Gates.back()->MayPlay && Gates.back()->MayPlay();
}

const QByteArray* CAudio::Samples(int id)
{
    const auto [entry, added] = Sounds.try_emplace(id);
    if (added)
        entry->second = Decode(LoadWave(id));
    return entry->second ? &*entry->second : nullptr;
}

void CAudio::PlayWaveResource(int id)
{
    if (!MayPlay() || !TheSoundDevice->Wake())
        return;
    if (const QByteArray* const samples = Samples(id))
        TheEventStream->Start(samples, std::chrono::steady_clock::now() + WarmUpLeft());
}

void CAudio::WakeOnInput()
{
    TheSoundDevice->Wake();
}

bool CAudio::SoundDeviceAwake() const
{
    return TheSoundDevice->IsAwake();
}

const QByteArray* CAudio::PlayingEventSound() const
{
    return TheEventStream->Playing();
}

void CAudio::StopEventSound()
{
    TheEventStream->Stop();
}

std::chrono::milliseconds CAudio::WarmUpLeft() const
{
    if (!TheSoundDevice->IsAwake())
        return std::chrono::milliseconds(0);
    const auto ran = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now()
                                                                           - TheSoundDevice->OpenedAt());
    return std::max(WarmUp - ran, std::chrono::milliseconds(0));
}

void CAudio::SetWarmUp(std::chrono::milliseconds warmUp)
{
    WarmUpForAll = warmUp;
}

void CAudio::SetRestAfter(std::chrono::milliseconds pause)
{
    TheSoundDevice->SetRestAfter(pause);
    TheMusicDevice->SetRestAfter(pause);
}

bool CAudio::UseMixer(int bufferFrames)
{
    if (MixerUsers == 0) {
        IdentifyNextStream(OneDevice ? kSoundStream : kMusicStream);
        if (Mix_OpenAudioDevice(kEventSoundRate, kEventSoundFormat, kEventSoundChannels, bufferFrames, nullptr, 0) != 0)
            return false;
        ++MixerOpens;
        TheMusicStream->Attach();
    }
    ++MixerUsers;
    return true;
}

void CAudio::LeaveMixer()
{
    if (--MixerUsers == 0)
        Mix_CloseAudio();
}

bool CAudio::PlaySoundsOnMixer()
{
    if (!UseMixer(kSoundBufferFrames))
        return false;
    Mix_RegisterEffect(MIX_CHANNEL_POST, &CEventSoundStream::Mix, nullptr, TheEventStream.get());
    SoundOnMixer = true;
    return true;
}

void CAudio::StopSoundsOnMixer()
{
    Mix_UnregisterEffect(MIX_CHANNEL_POST, &CEventSoundStream::Mix);
    SoundOnMixer = false;
    LeaveMixer();
}

bool CAudio::OpenOwnSoundDevice()
{
    SDL_AudioSpec wanted{};
    wanted.freq = kEventSoundRate;
    wanted.format = kEventSoundFormat;
    wanted.channels = kEventSoundChannels;
    wanted.samples = kSoundBufferFrames;
    wanted.callback = &CEventSoundStream::Fill;
    wanted.userdata = TheEventStream.get();
    IdentifyNextStream(kSoundStream);
    // SDL converts to whatever the driver takes, so the sounds keep one format.
    SoundDeviceId = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (SoundDeviceId == 0)
        return false;
    SDL_PauseAudioDevice(SoundDeviceId, 0);
    return true;
}

bool CAudio::OpenSoundDevice()
{
    if (!StartSubsystem()) {
        ReportFailure("the sounds' device did not open", QString::fromUtf8(SDL_GetError()));
        return false;
    }
    WarmUp =
        WarmUpForAll.value_or(NeedsWarmUp(SDL_GetCurrentAudioDriver()) ? kServerWarmUp : std::chrono::milliseconds(0));
    // What the server may lose is the stream's first buffers, and under load
    // the device takes them late: a sound also waits until the device has
    // taken the whole buffers the warm-up covers (three, 35 ms).
    const qsizetype warmUpFrames = static_cast<qsizetype>(WarmUp.count()) * kEventSoundRate / 1000;
    TheEventStream->Opened((warmUpFrames + kSoundBufferFrames - 1) / kSoundBufferFrames * kSoundBufferFrames
                           * kEventSoundChannels * static_cast<qsizetype>(sizeof(Sint16)));
    bool opened = false;
    if (!OneDevice) {
        opened = OpenOwnSoundDevice();
        // Refused beside the mixer's device: the driver takes only one.
        OneDevice = !opened && MixerUsers > 0;
    }
    if (OneDevice)
        opened = PlaySoundsOnMixer();
    if (!opened) {
        ReportFailure("the sounds' device did not open", QString::fromUtf8(SDL_GetError()));
        StopSubsystem();
        return false;
    }
    return true;
}

void CAudio::CloseSoundDevice()
{
    if (SoundOnMixer)
        StopSoundsOnMixer();
    else if (SoundDeviceId != 0)
        SDL_CloseAudioDevice(std::exchange(SoundDeviceId, 0));
    TheEventStream->Stop();
    StopSubsystem();
}

bool CAudio::OpenMusicDevice()
{
    if (!StartSubsystem()) {
        ReportFailure("the music's device did not open", QString::fromUtf8(SDL_GetError()));
        return false;
    }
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
    ReportFailure("the music's device did not open", QString::fromUtf8(SDL_GetError()));
    StopSubsystem();
    return false;
}

void CAudio::CloseMusicDevice()
{
    LeaveMixer();
    StopSubsystem();
}
