// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CSoundFontSearch.h"
#include "sound/MidiPieceLength.h"
#include "sound/RenderedMidi.h"
#include "tests/sound/TestAudioFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>
#include <thread>
#include <time.h>
#include <vector>

namespace {

using std::chrono::microseconds;

// Renders short piano pieces with an installed sound font and checks the WAVE bytes that come
// back: header, length, loudness, and how soon a cancel ends the work. Samples are read straight
// from the bytes after the 44-byte header, as 16-bit values with left and right in turn. The
// fixture looks for the sound font and skips its tests where there is none. The length handed to
// the renderer comes from MidiPieceLength, so the two must agree on how long a piece lasts.
constexpr int kHeaderBytes = 44;

uint32_t LittleEndian(const QByteArray& bytes, int at, int count)
{
    uint32_t value = 0;
    // Goes from the highest byte down, so the byte at `at` ends up lowest: 44 AC 00 00 gives
    // 0xAC44, which is 44100. The cast to uint8_t keeps bytes from 0x80 up from turning negative.
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

int Peak(const int16_t* samples, qsizetype count)
{
    // Stays zero for an empty range. The peak is an int because the magnitude of -32768 doesn't
    // fit int16_t.
    int peak = 0;
    for (qsizetype i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

// The loudest sample between two moments of the piece.
int Peak(const QByteArray& wave, int rate, double fromSeconds, double toSeconds)
{
    const auto* samples = reinterpret_cast<const int16_t*>(wave.constData() + kHeaderBytes);
    const qsizetype count = (wave.size() - kHeaderBytes) / 2;
    // Two samples make a frame, so half a second at 44100 starts at sample 44100, a left one.
    // Moments past the end are held to the last sample, which leaves an empty range and a peak of
    // zero.
    const qsizetype from = std::min<qsizetype>(static_cast<qsizetype>(fromSeconds * rate) * 2, count);
    const qsizetype to = std::min<qsizetype>(static_cast<qsizetype>(toSeconds * rate) * 2, count);
    return Peak(samples + from, to - from);
}

class RenderedMidiTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (SoundFont.isEmpty())
            GTEST_SKIP() << "no General MIDI soundfont installed";
    }

    // Found when the fixture is made, before SetUp looks at it.
    const QString SoundFont = CSoundFontSearch::System().Find();
};

struct RateCase
{
    int rate;
    int notes;
};

class RenderedLengthTest : public RenderedMidiTest, public testing::WithParamInterface<RateCase>
{
};

TEST_P(RenderedLengthTest, APieceIsAWaveOfItsLengthThatSounds)
{
    const QByteArray midi = PianoMidi(GetParam().notes);
    const int rate = GetParam().rate;
    const microseconds length = *MidiPieceLength(midi);
    const std::optional<QByteArray> wave = RenderMidiAsWave(midi, length, SoundFont, rate);
    ASSERT_TRUE(wave);

    // Multiplied before it is divided, so parts of a second aren't lost: 500000 microseconds at
    // 22050 give 11025 frames. A frame is two samples of two bytes, hence the factor of 4 below.
    const qsizetype frames = length.count() * rate / 1000000;
    ASSERT_EQ(wave->size(), kHeaderBytes + frames * 4);
    EXPECT_EQ(wave->left(4), "RIFF");
    EXPECT_EQ(wave->mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(LittleEndian(*wave, 22, 2), 2U) << "stereo";
    EXPECT_EQ(LittleEndian(*wave, 24, 4), static_cast<uint32_t>(rate));
    EXPECT_EQ(LittleEndian(*wave, 34, 2), 16U);
    EXPECT_EQ(LittleEndian(*wave, 40, 4), static_cast<uint32_t>(frames * 4));
    // Every note of 0.1 s is heard, the last one too.
    for (int note = 0; note < GetParam().notes; ++note)
        EXPECT_GT(Peak(*wave, rate, note * 0.1, note * 0.1 + 0.1), 1000) << "note " << note;
}

INSTANTIATE_TEST_SUITE_P(Rates, RenderedLengthTest,
                         testing::Values(RateCase{44100, 3}, RateCase{48000, 8}, RateCase{22050, 1}));

double Decibels(double level)
{
    // Measured against full scale, which gives 0. Half of it, 16384, gives about -6.02, so quieter
    // levels are more negative.
    return 20 * std::log10(level / 32768);
}

struct LevelCase
{
    const char* name;
    QByteArray midi;
    // Which of the two the piece is brought to; the other stays below its
    // own bound.
    bool atRms;
};

TEST_F(RenderedMidiTest, APieceIsMadeAtOurOwnLevel)
{
    // The long silence pulls the mean level down but not the peak, so the single note reaches its
    // peak bound while its mean is still low.
    const std::vector<LevelCase> cases = {
        {"the scale of eight notes, brought to its mean level", PianoMidi(8), true},
        {"one note in a long silence, as loud as its peak allows", PianoMidi(1, 1920), false},
    };
    for (const LevelCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::optional<QByteArray> wave = RenderMidiAsWave(row.midi, *MidiPieceLength(row.midi), SoundFont, 44100);
        ASSERT_TRUE(wave);
        const auto* samples = reinterpret_cast<const int16_t*>(wave->constData() + kHeaderBytes);
        const qsizetype count = (wave->size() - kHeaderBytes) / 2;
        // Summed as double: a square can reach 2^30, and an int would overflow after a few
        // samples.
        double squares = 0;
        for (qsizetype i = 0; i < count; ++i)
            squares += double(samples[i]) * samples[i];
        const double rms = Decibels(std::sqrt(squares / double(count)));
        const double peak = Decibels(Peak(samples, count));
        std::printf("%s: peak %.2f dB, RMS %.2f dB below full scale\n", row.name, peak, rms);
        // The level that stopped the gain must be close to its target, and the other one must lie
        // under its own.
        if (row.atRms) {
            EXPECT_NEAR(rms, Decibels(kMusicRms), 0.5);
            EXPECT_LT(peak, Decibels(kMusicPeakCeiling) + 0.01);
        } else {
            EXPECT_NEAR(peak, Decibels(kMusicPeakCeiling), 0.5);
            EXPECT_LT(rms, Decibels(kMusicRms) - 0.5);
        }
    }
}

TEST_F(RenderedMidiTest, ARenderStopsWithinASecondOfItsCancel)
{
    // Nearly three minutes: uncancelled, a second or more of work.
    const QByteArray midi = PianoMidi(1700);
    std::atomic<bool> cancelled = false;
    std::atomic<bool> started = false;
    // Not atomic, and neither is endedAt: the worker writes both, and they are read only after
    // join.
    std::optional<QByteArray> wave;
    std::atomic<bool> ended = false;
    std::chrono::steady_clock::time_point endedAt;
    std::thread worker([&] {
        started = true;
        wave = RenderMidiAsWave(midi, *MidiPieceLength(midi), SoundFont, 44100, &cancelled);
        endedAt = std::chrono::steady_clock::now();
        ended = true;
    });
    while (!started)
        std::this_thread::yield();
    // Past the sound font's load, well into the samples.
    clockid_t workerClock{};
    // The worker's own processor time is measured, not the time that passes, so a busy machine
    // can't bring the cancel before the render is under way.
    EXPECT_EQ(pthread_getcpuclockid(worker.native_handle(), &workerClock), 0);
    const auto workedMs = [workerClock] {
        timespec used{};
        if (clock_gettime(workerClock, &used) != 0)
            return 0L;
        return used.tv_sec * 1000 + used.tv_nsec / 1000000;
    };
    // Also stops when the worker has ended, since its clock may not advance to 200 ms then.
    while (workedMs() < 200 && !ended.load())
        std::this_thread::yield();
    // Taken before the flag is set, so the measured time covers the whole reaction to it.
    const auto cancelledAt = std::chrono::steady_clock::now();
    cancelled = true;
    worker.join();
    EXPECT_FALSE(wave) << "finished before the cancel";
    EXPECT_LT(endedAt - cancelledAt, std::chrono::seconds(1));
}

TEST_F(RenderedMidiTest, WhatCannotBeMadeIsRefused)
{
    const QByteArray midi = PianoMidi(3);
    const microseconds length = *MidiPieceLength(midi);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString notAFont = folder.filePath(QStringLiteral("font.sf2"));
    ASSERT_TRUE(WriteFile(notAFont, "not a sound font"));
    EXPECT_FALSE(RenderMidiAsWave(midi, length, notAFont, 44100)) << "a sound font that doesn't load";
    // Several sound fonts are given as one string with colons between, and a single one that
    // doesn't load is enough for a refusal.
    EXPECT_FALSE(RenderMidiAsWave(midi, length, SoundFont + QLatin1Char(':') + notAFont, 44100)) << "one of several";
    EXPECT_FALSE(RenderMidiAsWave(midi, length, QString(), 44100)) << "no sound font";
    EXPECT_FALSE(RenderMidiAsWave(midi, kLongestRenderedMidi + microseconds(1), SoundFont, 44100)) << "too long";
    EXPECT_FALSE(RenderMidiAsWave(midi, microseconds(0), SoundFont, 44100)) << "no length";
    // Set before the call, so the render must notice it without a change while it runs.
    const std::atomic<bool> cancelled = true;
    EXPECT_FALSE(RenderMidiAsWave(midi, length, SoundFont, 44100, &cancelled)) << "cancelled";
}

} // namespace
