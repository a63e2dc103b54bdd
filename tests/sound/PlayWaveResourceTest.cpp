// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CRestingDevice.h"
#include "sound/CSoundGate.h"
#include "sound/EventSoundStream.h"
#include "sound/PlayWaveResource.h"
#include "tests/sound/MixerRecording.h"
#include "tests/sound/TestWaves.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace std::chrono_literals;

namespace {

class PlayWaveResourceTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { OpenAudio(); }

    void SetUp() override
    {
        ASSERT_TRUE(AudioIsOpen());
        ASSERT_TRUE(SoundDevice().Wake());
        StopEventSound();
    }

    void TearDown() override
    {
        if (SoundDevice().IsAwake())
            StopEventSound();
        SetAudioRestAfter(3s);
    }

    std::optional<CSoundGate> Gate{std::in_place, [] { return true; }};
};

TEST_F(PlayWaveResourceTest, PlaysOnlyWhileTheGateIsOpen)
{
    struct GateCase
    {
        const char* name;
        std::function<bool()> gate;
        bool plays;
    };
    const std::vector<GateCase> cases = {
        {"open", [] { return true; }, true},
        {"closed", [] { return false; }, false},
        {"none set", nullptr, false},
    };
    Gate.reset();
    for (const GateCase& row : cases) {
        SCOPED_TRACE(row.name);
        StopEventSound();
        std::optional<CSoundGate> gate;
        if (row.gate)
            gate.emplace(row.gate);
        PlayWaveResource(kLongTestSound);
        EXPECT_EQ(PlayingEventSound() != nullptr, row.plays);
    }
}

TEST_F(PlayWaveResourceTest, TheNewestLivingGateDecides)
{
    const auto plays = [] {
        StopEventSound();
        PlayWaveResource(kShortTestSound);
        return PlayingEventSound() != nullptr;
    };
    {
        const CSoundGate closed([] { return false; });
        EXPECT_FALSE(plays()) << "the newer gate is closed";
    }
    EXPECT_TRUE(plays()) << "the older gate decides again once the newer one is gone";
    auto older = std::make_unique<CSoundGate>([] { return false; });
    const CSoundGate newer([] { return true; });
    older.reset();
    EXPECT_TRUE(plays()) << "an older gate that goes leaves the newest";
    Gate.reset();
    EXPECT_TRUE(plays());
}

TEST_F(PlayWaveResourceTest, TheBuiltInSoundsPlay)
{
    for (const int id : {208, 210, 213}) {
        SCOPED_TRACE(id);
        StopEventSound();
        PlayWaveResource(id);
        EXPECT_NE(PlayingEventSound(), nullptr);
    }
}

TEST_F(PlayWaveResourceTest, MissingSoundNeitherPlaysNorCutsOff)
{
    PlayWaveResource(kMissingSound);
    EXPECT_EQ(PlayingEventSound(), nullptr);

    PlayWaveResource(kLongTestSound);
    const QByteArray* const playing = PlayingEventSound();
    PlayWaveResource(kMissingSound);
    EXPECT_NE(PlayingEventSound(), nullptr);
    EXPECT_EQ(PlayingEventSound(), playing);
}

TEST_F(PlayWaveResourceTest, NewSoundCutsOffThePlayingOne)
{
    PlayWaveResource(kLongTestSound);
    const QByteArray* const longSound = PlayingEventSound();
    PlayWaveResource(kShortTestSound);
    const QByteArray* const shortSound = PlayingEventSound();
    EXPECT_NE(shortSound, longSound);
    EXPECT_NE(PlayingEventSound(), nullptr);

    PlayWaveResource(kLongTestSound);
    EXPECT_EQ(PlayingEventSound(), longSound) << "each sound is decoded once";
    EXPECT_NE(PlayingEventSound(), nullptr);
}

// Waits up to two seconds, handling events, for the device to be `awake`.
bool BecomesAwake(bool awake)
{
    QElapsedTimer timer;
    timer.start();
    while (SoundDevice().IsAwake() != awake && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return SoundDevice().IsAwake() == awake;
}

TEST_F(PlayWaveResourceTest, TheDeviceRestsWhileNothingPlaysAndWakesForTheNextSound)
{
    SetAudioRestAfter(std::chrono::milliseconds(50));
    EXPECT_TRUE(BecomesAwake(false)) << "nothing plays: the mixing thread stops";
    PlayWaveResource(kLongTestSound);
    EXPECT_TRUE(SoundDevice().IsAwake());
    EXPECT_NE(PlayingEventSound(), nullptr) << "the sound starts at once";
    QElapsedTimer timer;
    timer.start();
    // The mixer's channels are gone once the device has rested.
    while (SoundDevice().IsAwake() && PlayingEventSound() != nullptr && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_GT(timer.elapsed(), 100) << "the sound was not cut short by the rest";
    EXPECT_TRUE(BecomesAwake(false));
    PlayWaveResource(kShortTestSound);
    EXPECT_NE(PlayingEventSound(), nullptr) << "the sound after a rest plays too";
    StopEventSound();
}

struct StateCase
{
    const char* name;
    std::function<void()> steps;
};

// Each row starts with the device at rest and a rest period of 400 ms.
TEST_F(PlayWaveResourceTest, TheDeviceWakesOnInputAndRestsAfterThePeriod)
{
    constexpr auto kRest = 400ms;
    const auto restsWithin = [](std::chrono::milliseconds time) {
        return QTest::qWaitFor([] { return !SoundDevice().IsAwake(); }, static_cast<int>(time.count()));
    };
    const std::vector<StateCase> cases = {
        {"input while resting opens it, and it rests with the audio subsystem shut down",
         [&] {
             const int openings = SoundDevice().Openings();
             EXPECT_TRUE(SoundDevice().Wake());
             EXPECT_TRUE(SoundDevice().IsAwake());
             EXPECT_EQ(SoundDevice().Openings(), openings + 1);
             EXPECT_TRUE(restsWithin(10s));
             EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no driver thread runs while it rests";
         }},
        {"input while a sound plays keeps it open a whole period from the input",
         [&] {
             PlayWaveResource(kLongTestSound);
             const int openings = SoundDevice().Openings();
             ASSERT_TRUE(QTest::qWaitFor([] { return SoundDevice().RestsIn() < 150ms; }, 10000));
             EXPECT_TRUE(SoundDevice().Wake());
             EXPECT_GT(SoundDevice().RestsIn(), 300ms) << "the period starts again";
             EXPECT_EQ(SoundDevice().Openings(), openings) << "the open device is kept";
             EXPECT_NE(PlayingEventSound(), nullptr) << "and the sound plays on";
         }},
        {"a sound while resting wakes it and starts at once",
         [&] {
             const int openings = SoundDevice().Openings();
             PlayWaveResource(kShortTestSound);
             EXPECT_TRUE(SoundDevice().IsAwake());
             EXPECT_EQ(SoundDevice().Openings(), openings + 1);
             EXPECT_NE(PlayingEventSound(), nullptr);
         }},
        {"a sound waits for a device that warms up, and a newer one takes its place",
         [&] {
             SetAudioWarmUp(100ms);
             PlayWaveResource(kLongTestSound);
             EXPECT_GT(AudioWarmUpLeft(), 50ms);
             EXPECT_EQ(PlayingEventSound(), nullptr) << "nothing starts while the stream warms up";
             PlayWaveResource(kShortTestSound);
             ASSERT_TRUE(QTest::qWaitFor([] { return PlayingEventSound() != nullptr; }, 10000));
             EXPECT_EQ(AudioWarmUpLeft(), 0ms);
             const QByteArray* const started = PlayingEventSound();
             PlayWaveResource(kShortTestSound);
             EXPECT_EQ(PlayingEventSound(), started) << "the newer sound started";
             SetAudioWarmUp(0ms);
         }},
        {"held music keeps the music's device open past the period while this one rests, and it rests once let go",
         [&] {
             ASSERT_TRUE(MusicDevice().Wake());
             MusicDevice().Hold();
             EXPECT_TRUE(restsWithin(10s)) << "the event sounds' device rests beside the music";
             ASSERT_TRUE(QTest::qWaitFor([] { return MusicDevice().RestsIn() < 50ms; }, 10000));
             ASSERT_TRUE(QTest::qWaitFor([] { return MusicDevice().RestsIn() > 300ms; }, 10000))
                 << "the period ran out";
             EXPECT_TRUE(MusicDevice().IsAwake());
             EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
             MusicDevice().Release();
             EXPECT_TRUE(QTest::qWaitFor([] { return !MusicDevice().IsAwake(); }, 10000));
             EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the audio subsystem goes with the last device";
         }},
        {"a failed open shuts the subsystem down and is tried again after the period",
         [&] {
             qputenv("SDL_AUDIODRIVER", "no-such-driver");
             EXPECT_FALSE(SoundDevice().Wake());
             EXPECT_FALSE(AudioIsOpen());
             EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
             qputenv("SDL_AUDIODRIVER", "dummy");
             EXPECT_FALSE(SoundDevice().Wake()) << "not tried again before the period is over";
             EXPECT_TRUE(QTest::qWaitFor([] { return SoundDevice().Wake(); }, 10000))
                 << "a driver that works now is used";
             EXPECT_TRUE(AudioIsOpen());
         }},
    };
    SetAudioRestAfter(kRest);
    for (const StateCase& row : cases) {
        SCOPED_TRACE(row.name);
        if (SoundDevice().IsAwake())
            StopEventSound();
        ASSERT_TRUE(restsWithin(10s));
        row.steps();
    }
}

// Whether `heard` holds `sound` whole from its first sample, after silence.
bool HoldsWhole(const QByteArray& heard, const QByteArray& sound)
{
    qsizetype audible = 0;
    while (audible < sound.size() && sound[audible] == '\0')
        ++audible;
    const qsizetype start = heard.indexOf(sound.mid(audible, 256)) - audible;
    return start >= 0 && heard.first(start).count('\0') == start && heard.mid(start, sound.size()) == sound;
}

// SDL's dummy driver, like a card without a software mixer, takes one
// device at a time. Runs alone: once the driver has refused a second
// device, the event sounds stay on the mixer's for the rest of the run.
TEST_F(PlayWaveResourceTest, ADriverThatTakesOneDeviceCarriesTheSoundsOnTheMixersDevice)
{
    ASSERT_TRUE(SoundDevice().IsAwake());
    const int mixerOpenings = MixerOpenings();
    ASSERT_TRUE(MusicDevice().Wake()) << "the music gets the device the event sounds had";
    EXPECT_EQ(MixerOpenings(), mixerOpenings + 1);
    EXPECT_TRUE(SoundDevice().IsAwake());
    {
        const MixerRecording output;
        PlayWaveResource(kShortTestSound);
        const QByteArray* const sound = PlayingEventSound();
        ASSERT_NE(sound, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return HoldsWhole(output.Bytes(), *sound); }, 10000))
            << "the sound is mixed into what the mixer sends, from its first sample";
    }

    SetAudioRestAfter(50ms);
    ASSERT_TRUE(QTest::qWaitFor([] { return !SoundDevice().IsAwake() && !MusicDevice().IsAwake(); }, 10000));
    SetAudioRestAfter(3s);
    PlayWaveResource(kShortTestSound);
    EXPECT_TRUE(SoundDevice().IsAwake());
    EXPECT_EQ(MixerOpenings(), mixerOpenings + 2) << "after a rest the sounds open the mixer's device themselves";
    StopEventSound();
    const MixerRecording output;
    PlayWaveResource(kLongTestSound);
    const QByteArray* const sound = PlayingEventSound();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return HoldsWhole(output.Bytes(), *sound); }, 10000));
    EXPECT_TRUE(MusicDevice().Wake()) << "and the music joins them there";
    EXPECT_EQ(MixerOpenings(), mixerOpenings + 2);
}

} // namespace
