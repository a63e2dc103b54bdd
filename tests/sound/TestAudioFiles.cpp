// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/sound/TestAudioFiles.h"

#include <QFile>
#include <QString>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>

namespace {

void PutLittle(QByteArray& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutBig(QByteArray& out, uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

QByteArray Bytes(std::initializer_list<uint8_t> bytes)
{
    QByteArray out;
    for (const uint8_t byte : bytes)
        out.append(static_cast<char>(byte));
    return out;
}

} // namespace

QByteArray ToneWave(int milliseconds, int frequency)
{
    constexpr int kRate = 22050;
    const uint32_t frames = static_cast<uint32_t>(kRate) * milliseconds / 1000;
    QByteArray wave("RIFF");
    PutLittle(wave, 36 + frames * 2, 4);
    wave.append("WAVEfmt ");
    PutLittle(wave, 16, 4);
    PutLittle(wave, 1, 2); // PCM
    PutLittle(wave, 1, 2); // mono
    PutLittle(wave, kRate, 4);
    PutLittle(wave, kRate * 2, 4);
    PutLittle(wave, 2, 2);
    PutLittle(wave, 16, 2);
    wave.append("data");
    PutLittle(wave, frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const double sample = 0.3 * std::sin(2 * std::numbers::pi * frequency * i / kRate);
        PutLittle(wave, static_cast<uint16_t>(static_cast<int16_t>(sample * 32767)), 2);
    }
    return wave;
}

QByteArray PianoMidi(int notes)
{
    // Tempo 500000 us per quarter at 96 ticks per quarter: 20 ticks are 0.1 s.
    QByteArray track = Bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xC0, 0x00});
    constexpr uint8_t kScale[] = {60, 62, 64, 65, 67, 69, 71, 72};
    for (int i = 0; i < notes; ++i) {
        const uint8_t note = kScale[i % std::size(kScale)];
        track += Bytes({0x00, 0x90, note, 0x64, 20, 0x80, note, 0x00});
    }
    track += Bytes({0x00, 0xFF, 0x2F, 0x00});
    QByteArray midi("MThd");
    PutBig(midi, 6, 4);
    PutBig(midi, 0, 2); // format 0: one track
    PutBig(midi, 1, 2);
    PutBig(midi, 96, 2);
    midi.append("MTrk");
    PutBig(midi, static_cast<uint32_t>(track.size()), 4);
    return midi + track;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
