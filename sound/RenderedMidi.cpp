// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/RenderedMidi.h"

#include "sound/MidiPieceLength.h"
#include "sound/SynthesiserMessages.h"

#include <QFile>
#include <QStringList>

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Turns a MIDI piece into a complete WAVE file in memory. RenderMidiAsWave turns down unsuitable
// input before any synthesis, starts a CSynthesiser, then pulls float blocks from it into one
// buffer while CLevel gathers their squares and peak. The gain is known only after the last block,
// so a second pass scales the floats into 16-bit samples behind the header. The cancel flag is
// looked at before each block of both passes, and a failure or a cancel gives nothing instead of a
// partial file.
constexpr int kChannels = 2;
constexpr int kFrameBytes = kChannels * 2;
// 12 bytes of RIFF header, 24 of format chunk and 8 that open the data chunk; WriteWaveHeader
// fills exactly these.
constexpr int kHeaderBytes = 44;
// Frames synthesised at a time.
constexpr int kBlockFrames = 4096;

// Shifts instead of copying, so the result doesn't depend on the processor's byte order: 44100
// (0xAC44) in four bytes becomes 44 AC 00 00.
void PutLittleEndian(char* at, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// A RIFF WAVE header for `dataBytes` of 16-bit stereo samples at `rate`.
void WriteWaveHeader(char* header, int rate, uint32_t dataBytes)
{
    std::memcpy(header, "RIFF", 4);
    // A RIFF size leaves out its own first eight bytes: 44 - 8 = 36, plus the samples.
    PutLittleEndian(header + 4, 36 + dataBytes, 4);
    std::memcpy(header + 8, "WAVEfmt ", 8);
    PutLittleEndian(header + 16, 16, 4);
    PutLittleEndian(header + 20, 1, 2); // integer samples
    PutLittleEndian(header + 22, kChannels, 2);
    PutLittleEndian(header + 24, static_cast<uint32_t>(rate), 4);
    // Bytes per second: 44100 frames of 4 bytes give 176400.
    PutLittleEndian(header + 28, static_cast<uint32_t>(rate) * kFrameBytes, 4);
    PutLittleEndian(header + 32, kFrameBytes, 2);
    PutLittleEndian(header + 34, 16, 2);
    std::memcpy(header + 36, "data", 4);
    PutLittleEndian(header + 40, dataBytes, 4);
}

struct CSynthesiser
{
    // Declared first, so destroyed last: the synthesiser is made from these settings and must go
    // before them.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> Settings{new_fluid_settings(),
                                                                                 &delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> Synth{nullptr, &delete_fluid_synth};
    // Destroyed before the synthesiser it plays on.
    std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> Player{nullptr, &delete_fluid_player};

    bool Start(const QByteArray& midi, const QString& soundFonts, int rate)
    {
        RouteSynthesiserMessages();
        // The synthesiser takes its rate from the settings when it is made, so the rate is set
        // first.
        if (!Settings || fluid_settings_setnum(Settings.get(), "synth.sample-rate", rate) != FLUID_OK)
            return false;
        Synth.reset(new_fluid_synth(Settings.get()));
        if (!Synth)
            return false;
        // Empty parts, as in "a.sf2::b.sf2", are skipped; one font that doesn't load fails the
        // whole start.
        for (const QString& font : soundFonts.split(QLatin1Char(':'), Qt::SkipEmptyParts))
            if (fluid_synth_sfload(Synth.get(), QFile::encodeName(font).constData(), 1) == FLUID_FAILED)
                return false;
        Player.reset(new_fluid_player(Synth.get()));
        // The player advances as the synthesiser makes samples, so the piece moves on only while
        // the caller asks for blocks.
        return Player && fluid_player_add_mem(Player.get(), midi.constData(), midi.size()) == FLUID_OK
               && fluid_player_play(Player.get()) == FLUID_OK;
    }
};

// The level of the samples made so far.
struct CLevel
{
    // A double, because three minutes at 44.1 kHz add up nearly 16 million squares, where a float
    // would lose the small ones.
    double Squares = 0;
    float Peak = 0;
    qsizetype Count = 0;

    void Add(const float* samples, qsizetype count)
    {
        for (qsizetype i = 0; i < count; ++i) {
            Squares += double(samples[i]) * samples[i];
            Peak = std::max(Peak, std::abs(samples[i]));
        }
        Count += count;
    }
    // The gain that brings them to kMusicRms, or as near as the loudest
    // sample allows below kMusicPeakCeiling; 1 for silence.
    float Gain() const
    {
        // Silence would make both divisions below divide by zero.
        if (Count == 0 || Peak <= 0)
            return 1;
        const double rms = std::sqrt(Squares / double(Count));
        // The smaller gain wins. With an rms of 0.05 and a peak of 0.5 the gains are 1.42 and
        // 1.78, so the rms decides; with a peak of 0.8 the second is 1.11 and the peak decides.
        return float(std::min(kMusicRms / 32768.0 / rms, kMusicPeakCeiling / 32768.0 / Peak));
    }
};

void PutSamples(const float* samples, qsizetype count, float gain, char* at)
{
    for (qsizetype i = 0; i < count; ++i) {
        float scaled = samples[i] * gain * 32768;
        // A full-scale 1.0 scales to 32768, one more than 16 bits hold. NaN is caught first, as
        // clamp would let it through to lrint.
        scaled = std::isnan(scaled) ? 0 : std::clamp(scaled, -32768.0F, 32767.0F);
        const auto value = static_cast<int16_t>(std::lrint(scaled));
        std::memcpy(at, &value, sizeof value);
        at += sizeof value;
    }
}

} // namespace

std::optional<QByteArray> RenderMidiAsWave(const QByteArray& midi, std::chrono::microseconds length,
                                           const QString& soundFonts, int rate, const std::atomic<bool>* cancelled)
{
    // The length is bounded before anything is allocated from it, and the notes, which take a walk
    // through the file, are counted last.
    if (length > kLongestRenderedMidi || length.count() <= 0 || rate <= 0 || soundFonts.isEmpty()
        || !MidiPieceRefusal(midi).isEmpty())
        return std::nullopt;
    if (cancelled && *cancelled)
        return std::nullopt;
    CSynthesiser synthesiser;
    if (!synthesiser.Start(midi, soundFonts, rate))
        return std::nullopt;
    // Multiplied before dividing to keep the fraction of a second: 1500 microseconds at 44100 give
    // 66 frames, rounded down.
    const qsizetype frames = length.count() * rate / 1000000;
    // Made at the synthesiser's own level, then brought to ours.
    std::vector<float> samples(static_cast<size_t>(frames * kChannels));
    CLevel level;
    for (qsizetype done = 0; done < frames;) {
        if (cancelled && *cancelled)
            return std::nullopt;
        // The last block is whatever remains: 10000 frames go as 4096, 4096 and 1808.
        const int block = static_cast<int>(std::min<qsizetype>(kBlockFrames, frames - done));
        float* at = samples.data() + done * kChannels;
        // Left starts at offset 0 and right at 1, both in steps of two, which interleaves them in
        // one buffer.
        if (fluid_synth_write_float(synthesiser.Synth.get(), block, at, 0, kChannels, at, 1, kChannels) != FLUID_OK)
            return std::nullopt;
        level.Add(at, qsizetype{block} * kChannels);
        done += block;
    }
    QByteArray wave(kHeaderBytes + frames * kFrameBytes, Qt::Uninitialized);
    WriteWaveHeader(wave.data(), rate, static_cast<uint32_t>(frames * kFrameBytes));
    const float gain = level.Gain();
    const qsizetype count = frames * kChannels;
    // Here `done` counts samples, not frames, hence two bytes each: the second block starts at
    // sample 8192, byte 44 + 16384.
    for (qsizetype done = 0; done < count; done += kBlockFrames * kChannels) {
        if (cancelled && *cancelled)
            return std::nullopt;
        PutSamples(samples.data() + done, std::min<qsizetype>(kBlockFrames * kChannels, count - done), gain,
                   wave.data() + kHeaderBytes + done * 2);
    }
    return wave;
}
