// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CAudio.h"
#include "sound/CRestingDevice_p.h"
#include "sound/CSoundFontSearch.h"
#include "sound/MidiPieceLength.h"
#include "sound/RenderedMidi.h"
#include "tests/sound/TestAudioFiles.h"

#include <QTemporaryDir>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using std::chrono::microseconds;

constexpr int kHeaderBytes = 44;

uint32_t LittleEndian(const QByteArray& bytes, int at, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

int Peak(const int16_t* samples, qsizetype count)
{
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
    const qsizetype from = std::min<qsizetype>(static_cast<qsizetype>(fromSeconds * rate) * 2, count);
    const qsizetype to = std::min<qsizetype>(static_cast<qsizetype>(toSeconds * rate) * 2, count);
    return Peak(samples + from, to - from);
}

// Keeps what the mixer sends to the device.
class MixerOutput
{
public:
    MixerOutput() { Mix_SetPostMix(&MixerOutput::Mixed, this); }
    ~MixerOutput() { Mix_SetPostMix(nullptr, nullptr); }

    // Waits until `count` samples have been mixed; false after ten seconds.
    bool WaitFor(qsizetype count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Samples() < count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Samples() >= count;
    }
    // Mixed so far.
    std::vector<int16_t> Heard()
    {
        std::lock_guard lock(Lock);
        return Kept;
    }

private:
    static void SDLCALL Mixed(void* self, Uint8* stream, int bytes)
    {
        auto* output = static_cast<MixerOutput*>(self);
        const auto* samples = reinterpret_cast<const int16_t*>(stream);
        std::lock_guard lock(output->Lock);
        output->Kept.insert(output->Kept.end(), samples, samples + bytes / 2);
    }
    qsizetype Samples()
    {
        std::lock_guard lock(Lock);
        return static_cast<qsizetype>(Kept.size());
    }

    std::mutex Lock;
    std::vector<int16_t> Kept;
};

class RenderedMidiTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (SoundFont.isEmpty())
            GTEST_SKIP() << "no General MIDI soundfont installed";
    }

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

TEST_F(RenderedMidiTest, APieceIsAsLoudAsTheMixersOwnSynthesiserPlaysIt)
{
    CAudio audio;
    audio.Open();
    ASSERT_TRUE(audio.MusicDevice().Wake());
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    ASSERT_EQ(format, AUDIO_S16SYS);
    const QByteArray midi = PianoMidi(8);
    const std::optional<QByteArray> wave = RenderMidiAsWave(midi, *MidiPieceLength(midi), SoundFont, rate);
    ASSERT_TRUE(wave);
    const qsizetype samples = (wave->size() - kHeaderBytes) / 2;

    MixerOutput output;
    Mix_Music* music =
        Mix_LoadMUSType_RW(SDL_RWFromConstMem(midi.constData(), static_cast<int>(midi.size())), MUS_MID, SDL_TRUE);
    ASSERT_TRUE(music);
    ASSERT_EQ(Mix_PlayMusic(music, 1), 0);
    // The piece, and the silence the device had mixed before it started.
    const bool heard = output.WaitFor(samples + rate * channels / 2);
    Mix_FreeMusic(music);
    ASSERT_TRUE(heard);

    const std::vector<int16_t> played = output.Heard();
    const int ownPeak = Peak(played.data(), static_cast<qsizetype>(played.size()));
    const int renderedPeak = Peak(*wave, rate, 0, samples);
    EXPECT_GT(ownPeak, 1000);
    EXPECT_NEAR(renderedPeak, ownPeak, ownPeak / 20) << "within 5 %, about 0.4 dB";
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
    EXPECT_FALSE(RenderMidiAsWave(midi, length, SoundFont + QLatin1Char(':') + notAFont, 44100)) << "one of several";
    EXPECT_FALSE(RenderMidiAsWave(midi, length, QString(), 44100)) << "no sound font";
    EXPECT_FALSE(RenderMidiAsWave(midi, kLongestRenderedMidi + microseconds(1), SoundFont, 44100)) << "too long";
    EXPECT_FALSE(RenderMidiAsWave(midi, microseconds(0), SoundFont, 44100)) << "no length";
    const std::atomic<bool> cancelled = true;
    EXPECT_FALSE(RenderMidiAsWave(midi, length, SoundFont, 44100, &cancelled)) << "cancelled";
}

} // namespace
