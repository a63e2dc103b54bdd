// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/PlayWaveResource.h"

#include "framework/Resources.h"
#include "sound/CRestingDevice.h"
#include "sound/CSoundGate.h"
#include "sound/EventSoundStream.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTimer>

#include <SDL.h>

#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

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

// Each sound is decoded on its first use; a missing or unreadable one is
// remembered as none.
const QByteArray* Samples(int id)
{
    static std::unordered_map<int, std::optional<QByteArray>> sounds;
    const auto [entry, added] = sounds.try_emplace(id);
    if (added)
        entry->second = Decode(LoadWave(id));
    return entry->second ? &*entry->second : nullptr;
}

const QByteArray* Waiting = nullptr;

void StartWaiting()
{
    const QByteArray* const samples = std::exchange(Waiting, nullptr);
    if (samples && CSoundGate::IsOpen() && SoundDevice().IsAwake())
        StartEventSound(samples);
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
    if (!CSoundGate::IsOpen() || !SoundDevice().Wake())
        return;
    const QByteArray* const samples = Samples(id);
    if (!samples)
        return;
    const std::chrono::milliseconds warmUp = AudioWarmUpLeft();
    if (warmUp.count() > 0 && QCoreApplication::instance()) {
        Waiting = samples;
        WarmUpTimer().start(warmUp);
        return;
    }
    Waiting = nullptr;
    StartEventSound(samples);
}
