// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CSoundGate.h"
#include "sound/PlayWaveResource.h"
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

// Checks how sound effects reach the mixer's event channel and how the audio device rests and
// wakes around them. The suite opens audio once; each test then starts with the device awake, the
// channels halted and an open gate in place. The first tests look at one moment: which gate
// decides, which chunk is on the channel, what a missing sound does. The later ones shorten the
// rest period and wait, with Qt events running, for the device to rest or wake, so they depend on
// the period that TearDown puts back.
class PlayWaveResourceTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { OpenAudio(); }

    void SetUp() override
    {
        ASSERT_TRUE(AudioIsOpen());
        // The device may have gone to rest since the last test, and halting channels needs it
        // awake. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(WakeAudio());
        Mix_HaltChannel(-1);
    }

    void TearDown() override
    {
        if (AudioIsAwake())
            Mix_HaltChannel(-1);
        // Tests shorten this period; without the reset a later test could find its device at rest
        // halfway through.
        SetAudioRestAfter(3s);
    }

    // Optional, so that a test can drop this gate before the fixture ends.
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
    // Otherwise this open gate would still decide in the row that sets none, and the sound would
    // play.
    Gate.reset();
    for (const GateCase& row : cases) {
        SCOPED_TRACE(row.name);
        Mix_HaltChannel(-1);
        // Lives for one row, so no gate carries over into the next.
        std::optional<CSoundGate> gate;
        if (row.gate)
            gate.emplace(row.gate);
        PlayWaveResource(kLongTestSound);
        EXPECT_EQ(Mix_Playing(kEventSoundChannel) != 0, row.plays);
    }
}

TEST_F(PlayWaveResourceTest, TheNewestLivingGateDecides)
{
    const auto plays = [] {
        // Clears what an earlier call started, so the result speaks for this call alone.
        Mix_HaltChannel(-1);
        PlayWaveResource(kShortTestSound);
        return Mix_Playing(kEventSoundChannel) != 0;
    };
    {
        const CSoundGate closed([] { return false; });
        EXPECT_FALSE(plays()) << "the newer gate is closed";
    }
    EXPECT_TRUE(plays()) << "the older gate decides again once the newer one is gone";
    auto older = std::make_unique<CSoundGate>([] { return false; });
    const CSoundGate newer([] { return true; });
    // Gates usually go in reverse order of their making; here a closed one goes from the middle,
    // between the fixture's gate and the newest.
    older.reset();
    EXPECT_TRUE(plays()) << "an older gate that goes leaves the newest";
    Gate.reset();
    EXPECT_TRUE(plays());
}

TEST_F(PlayWaveResourceTest, TheBuiltInSoundsPlay)
{
    for (const int id : {208, 210, 213}) {
        SCOPED_TRACE(id);
        Mix_HaltChannel(-1);
        PlayWaveResource(id);
        EXPECT_EQ(Mix_Playing(kEventSoundChannel), 1);
    }
}

TEST_F(PlayWaveResourceTest, MissingSoundNeitherPlaysNorCutsOff)
{
    PlayWaveResource(kMissingSound);
    // Channel -1 asks for the number of playing channels, so a sound on another channel would show
    // up too.
    EXPECT_EQ(Mix_Playing(-1), 0);

    PlayWaveResource(kLongTestSound);
    // The chunk's address tells which sound is on the channel; Mix_Playing alone can't tell two
    // sounds apart.
    Mix_Chunk* const playing = Mix_GetChunk(kEventSoundChannel);
    PlayWaveResource(kMissingSound);
    EXPECT_EQ(Mix_Playing(kEventSoundChannel), 1);
    EXPECT_EQ(Mix_GetChunk(kEventSoundChannel), playing);
}

TEST_F(PlayWaveResourceTest, NewSoundCutsOffThePlayingOne)
{
    PlayWaveResource(kLongTestSound);
    Mix_Chunk* const longSound = Mix_GetChunk(kEventSoundChannel);
    PlayWaveResource(kShortTestSound);
    Mix_Chunk* const shortSound = Mix_GetChunk(kEventSoundChannel);
    EXPECT_NE(shortSound, longSound);
    EXPECT_EQ(Mix_Playing(-1), 1);

    PlayWaveResource(kLongTestSound);
    EXPECT_EQ(Mix_GetChunk(kEventSoundChannel), longSound) << "each sound is decoded once";
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// Waits up to two seconds, handling events, for the device to be `awake`.
bool BecomesAwake(bool awake)
{
    QElapsedTimer timer;
    timer.start();
    // Handling events instead of sleeping lets this thread's timers fire while it waits.
    while (AudioIsAwake() != awake && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asks once more, so a change right at the time limit still counts.
    return AudioIsAwake() == awake;
}

TEST_F(PlayWaveResourceTest, TheDeviceRestsWhileNothingPlaysAndWakesForTheNextSound)
{
    SetAudioRestAfter(std::chrono::milliseconds(50));
    EXPECT_TRUE(BecomesAwake(false)) << "nothing plays: the mixing thread stops";
    PlayWaveResource(kLongTestSound);
    EXPECT_TRUE(AudioIsAwake());
    EXPECT_EQ(Mix_Playing(kEventSoundChannel), 1) << "the sound starts at once";
    QElapsedTimer timer;
    timer.start();
    // The mixer's channels are gone once the device has rested.
    while (AudioIsAwake() && Mix_Playing(kEventSoundChannel) && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // More than 100 ms is over twice the 50 ms rest period, so the sound outlasted a period that
    // would have ended it.
    EXPECT_GT(timer.elapsed(), 100) << "the sound was not cut short by the rest";
    EXPECT_TRUE(BecomesAwake(false));
    PlayWaveResource(kShortTestSound);
    EXPECT_EQ(Mix_Playing(kEventSoundChannel), 1) << "the sound after a rest plays too";
    Mix_HaltChannel(-1);
}

// An ASSERT inside the steps leaves just that function, so the rows after a failed one still run.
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
        return QTest::qWaitFor([] { return !AudioIsAwake(); }, static_cast<int>(time.count()));
    };
    const std::vector<StateCase> cases = {
        {"input while resting opens it, and it rests with the audio subsystem shut down",
         [&] {
             // Earlier rows and tests have opened the device as well, so the count is compared
             // with its value here and not with a fixed number.
             const int openings = AudioOpenings();
             EXPECT_TRUE(WakeAudio());
             EXPECT_TRUE(AudioIsAwake());
             EXPECT_EQ(AudioOpenings(), openings + 1);
             EXPECT_TRUE(restsWithin(10s));
             EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no driver thread runs while it rests";
         }},
        {"input while a sound plays keeps it open a whole period from the input",
         [&] {
             PlayWaveResource(kLongTestSound);
             const int openings = AudioOpenings();
             // With less than 150 ms left, a reading above 300 ms right afterwards can only mean
             // that the input started the 400 ms period again.
             ASSERT_TRUE(QTest::qWaitFor([] { return AudioRestsIn() < 150ms; }, 10000));
             EXPECT_TRUE(WakeAudio());
             EXPECT_GT(AudioRestsIn(), 300ms) << "the period starts again";
             EXPECT_EQ(AudioOpenings(), openings) << "the open device is kept";
             EXPECT_EQ(Mix_Playing(kEventSoundChannel), 1) << "and the sound plays on";
         }},
        {"a sound while resting wakes it and starts at once",
         [&] {
             const int openings = AudioOpenings();
             PlayWaveResource(kShortTestSound);
             EXPECT_TRUE(AudioIsAwake());
             EXPECT_EQ(AudioOpenings(), openings + 1);
             EXPECT_EQ(Mix_Playing(kEventSoundChannel), 1);
         }},
        {"a sound waits for a device that warms up, and a newer one takes its place",
         [&] {
             SetAudioWarmUp(100ms);
             PlayWaveResource(kLongTestSound);
             EXPECT_GT(AudioWarmUpLeft(), 50ms);
             EXPECT_EQ(Mix_Playing(kEventSoundChannel), 0) << "nothing starts while the stream warms up";
             // Asked for while the long sound is still waiting, so one of the two has to give way.
             PlayWaveResource(kShortTestSound);
             ASSERT_TRUE(QTest::qWaitFor([] { return Mix_Playing(kEventSoundChannel) != 0; }, 10000));
             EXPECT_EQ(AudioWarmUpLeft(), 0ms);
             Mix_Chunk* const started = Mix_GetChunk(kEventSoundChannel);
             // Playing the short sound again puts its chunk on the channel. The same address as
             // before shows that it was the short sound, not the long one, that started after the
             // warm-up.
             PlayWaveResource(kShortTestSound);
             EXPECT_EQ(Mix_GetChunk(kEventSoundChannel), started) << "the newer sound started";
             // Later rows expect the device to be ready without a wait.
             SetAudioWarmUp(0ms);
         }},
        {"held music keeps it open past the period, and it rests once let go",
         [&] {
             HoldAudio();
             EXPECT_TRUE(WakeAudio());
             ASSERT_TRUE(QTest::qWaitFor([] { return AudioRestsIn() < 50ms; }, 10000));
             // The time left fell below 50 ms and then rose above 300 ms, so the period ran down
             // and began afresh while the hold was on.
             ASSERT_TRUE(QTest::qWaitFor([] { return AudioRestsIn() > 300ms; }, 10000)) << "the period ran out";
             EXPECT_TRUE(AudioIsAwake());
             ReleaseAudio();
             EXPECT_TRUE(restsWithin(10s));
         }},
        {"a failed open shuts the subsystem down and is tried again after the period",
         [&] {
             // SDL reads the variable when the audio subsystem starts. The row begins with the
             // subsystem shut down, so the next wake meets the bad name.
             qputenv("SDL_AUDIODRIVER", "no-such-driver");
             EXPECT_FALSE(WakeAudio());
             EXPECT_FALSE(AudioIsOpen());
             EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
             qputenv("SDL_AUDIODRIVER", "dummy");
             EXPECT_FALSE(WakeAudio()) << "not tried again before the period is over";
             // Each poll calls WakeAudio itself, as nothing else here would try the device again.
             EXPECT_TRUE(QTest::qWaitFor([] { return WakeAudio(); }, 10000)) << "a driver that works now is used";
             EXPECT_TRUE(AudioIsOpen());
         }},
    };
    SetAudioRestAfter(kRest);
    for (const StateCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A playing sound keeps the device awake, so what the last row left is stopped before
        // waiting for the rest.
        if (AudioIsAwake())
            Mix_HaltChannel(-1);
        ASSERT_TRUE(restsWithin(10s));
        row.steps();
    }
}

} // namespace
