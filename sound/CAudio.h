// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "sound/IEventSounds.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

class CEventSoundStream;
class CMusicStream;
class CRestingDevice;
class CSoundGate;

// The game's audio, one per process, made in main and handed down: it owns
// both devices of the sound server (or card), the decoded event sounds and
// the streams their devices' threads read, and closes the devices before
// any of those goes. The music (CBackgroundMusic) and the sound gates play
// on it, so they go first.
//
// The event sounds have a device with a small buffer, so a sound is heard
// within a few tens of milliseconds of the input that made it; it wakes on
// the player's input, before any sound is asked for, so the first sound
// after a rest starts whole, and a sound asked for while it rests wakes it
// too. The music plays through the mixer on one with a large buffer, which
// wakes a few times a second instead of hundreds: the music costs little
// while the game waits for the player, and the event device rests then.
class CAudio : public QObject, public IEventSounds
{
    Q_OBJECT

public:
    CAudio();
    ~CAudio() override;
    CAudio(const CAudio&) = delete;
    CAudio& operator=(const CAudio&) = delete;

    // Prepares the mixer and its decoders, finds the sound font and opens the
    // event sounds' device for the first time; later calls do nothing.
    // Until then, and without a working device, the game runs on silently.
    void Open();
    // Whether the last try to open the event sounds' device worked (it may
    // rest since). While it doesn't, the sounds are silent, and a music file
    // is only checked when it is opened.
    bool IsOpen() const;

    // On the event sounds' device, from its first sample; on a device just
    // opened it starts once the device has warmed up (WarmUpLeft). Silent
    // while no sound gate is open (CSoundGate).
    void PlayWaveResource(int id) override;
    // The player's input comes just before a sound may be asked for: the
    // event device wakes now, so that the sound isn't cut.
    void WakeOnInput();
    bool SoundDeviceAwake() const;
    // The samples playing or about to play; null while the device plays
    // silence.
    const QByteArray* PlayingEventSound() const;
    void StopEventSound();

    // The General MIDI sound font that MIDI music plays with (several joined
    // by ':' when SDL_SOUNDFONTS names them); empty when none was found, and
    // then MIDI files don't open.
    QString GeneralMidiSoundFont() const { return SoundFont; }
    // Every place looked at for the sound font, for the message that there
    // is none; empty before Open.
    QString SoundFontPlaces() const { return SoundFontSearched; }

    // How long a sound must still wait before it starts on the event device
    // just opened: a sound server's new stream may lose its first
    // milliseconds, so on PulseAudio sounds wait until the stream has run
    // 30 ms; zero on other drivers and while the device rests.
    std::chrono::milliseconds WarmUpLeft() const;
    // The wait for every driver from the next opening on.
    void SetWarmUp(std::chrono::milliseconds warmUp);
    // How long both devices stay open after the last wake (three seconds).
    void SetRestAfter(std::chrono::milliseconds pause);

    // A device that did not open or a piece that did not decode, with the
    // audio library's reason: logged in zuvaltrin.sound (off by default),
    // and the first of the run is told by FirstFailure.
    void ReportFailure(const char* what, const QString& reason);

    // For the sound folder and its tests.
    CRestingDevice& SoundDevice() { return *TheSoundDevice; }
    // The mixer's device, for the music: decoded music holds it open. On a
    // driver that takes one device at a time it carries the event sounds too.
    CRestingDevice& MusicDevice() { return *TheMusicDevice; }
    CEventSoundStream& EventStream() { return *TheEventStream; }
    CMusicStream& MusicStream() { return *TheMusicStream; }
    // How many times the mixer's device has been opened.
    int MixerOpenings() const { return MixerOpens; }
    // Held while a MIDI piece is made into samples: the sound font loader's
    // library keeps shared tables. Workers keep it alive.
    std::shared_ptr<std::mutex> RenderLock() const { return TheRenderLock; }

signals:
    // The first failure of the run, as one line in the interface language.
    void FirstFailure(const QString& line);

private:
    friend class CSoundGate;

    bool MayPlay() const;
    const QByteArray* Samples(int id);

    bool OpenSoundDevice();
    void CloseSoundDevice();
    bool OpenOwnSoundDevice();
    bool OpenMusicDevice();
    void CloseMusicDevice();
    // In the event sounds' format, so that they can be added to what it mixes.
    bool UseMixer(int bufferFrames);
    void LeaveMixer();
    bool PlaySoundsOnMixer();
    void StopSoundsOnMixer();

    bool Prepared = false;
    bool FailureTold = false;
    // Read by the devices' threads: they go after the devices.
    std::unique_ptr<CEventSoundStream> TheEventStream;
    std::unique_ptr<CMusicStream> TheMusicStream;
    // Each sound is decoded on its first use; a missing or unreadable one is
    // remembered as none.
    std::unordered_map<int, std::optional<QByteArray>> Sounds;
    std::unique_ptr<CRestingDevice> TheSoundDevice;
    std::unique_ptr<CRestingDevice> TheMusicDevice;
    // Oldest first; only the user-interface thread makes and asks gates.
    std::vector<const CSoundGate*> Gates;
    std::shared_ptr<std::mutex> TheRenderLock;

    // The event sounds' own device; none while they rest or share the mixer's.
    std::uint32_t SoundDeviceId = 0;
    // Some drivers take one device at a time (SDL's dummy and disk ones, a
    // card without a software mixer). Once a second device has been refused,
    // the mixer's device carries the event sounds too, with their small buffer.
    bool OneDevice = false;
    bool SoundOnMixer = false;
    // The event sounds and the music each count as a user of the mixer's device.
    int MixerUsers = 0;
    int MixerOpens = 0;
    std::optional<std::chrono::milliseconds> WarmUpForAll;
    std::chrono::milliseconds WarmUp{0};
    QString SoundFont;
    QString SoundFontSearched;
};
