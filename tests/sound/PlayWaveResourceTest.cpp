// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CAudio.h"
#include "sound/CRestingDevice_p.h"
#include "sound/CSoundGate.h"
#include "sound/CEventSoundStream_p.h"
#include "tests/sound/MixerRecording.h"
#include "tests/sound/TestWaves.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Plays event sounds through a real CAudio and checks three things: which gate lets a sound
// through, which sound is playing, and when the devices open and rest. The fixture opens the
// audio, wakes the sound device and sets an open gate, so a test starts ready to play.
// PlayingEventSound gives a pointer to the playing sound's bytes, or null, and the tests compare
// these pointers to tell sounds apart. Resting is driven by timers, so tests that wait for it must
// handle events meanwhile.
class PlayWaveResourceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Audio.Open();
        ASSERT_TRUE(Audio.IsOpen());
        // A device that can't be woken would make the later checks fail for the wrong reason, so
        // the test ends here.
        ASSERT_TRUE(Audio.SoundDevice().Wake());
    }

    // Waits up to two seconds, handling events, for the device to be `awake`.
    bool BecomesAwake(bool awake)
    {
        QElapsedTimer timer;
        timer.start();
        while (Audio.SoundDevice().IsAwake() != awake && timer.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Looked at once more after the loop, so that a change during the last round of events
        // still counts.
        return Audio.SoundDevice().IsAwake() == awake;
    }

    // Declared before Gate, which is built on it: members are destroyed in reverse order, so the
    // gate goes while the audio still lives.
    CAudio Audio;
    std::optional<CSoundGate> Gate{std::in_place, Audio, [] { return true; }};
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
    // The fixture's open gate has to go first. Otherwise it would decide in the row without a
    // gate, and the sound would play.
    Gate.reset();
    for (const GateCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Ends the sound of the row before, so that a playing sound can only come from this row.
        Audio.StopEventSound();
        std::optional<CSoundGate> gate;
        // A std::function made from nullptr is empty and tests as false, so that row makes no
        // gate.
        if (row.gate)
            gate.emplace(Audio, row.gate);
        Audio.PlayWaveResource(kLongTestSound);
        EXPECT_EQ(Audio.PlayingEventSound() != nullptr, row.plays);
    }
}

TEST_F(PlayWaveResourceTest, TheNewestLivingGateDecides)
{
    // Stops what plays before it tries, so that the answer is about the new sound and not one left
    // from the last call.
    const auto plays = [this] {
        Audio.StopEventSound();
        Audio.PlayWaveResource(kShortTestSound);
        return Audio.PlayingEventSound() != nullptr;
    };
    {
        const CSoundGate closed(Audio, [] { return false; });
        EXPECT_FALSE(plays()) << "the newer gate is closed";
    }
    EXPECT_TRUE(plays()) << "the older gate decides again once the newer one is gone";
    // Three gates live from here on: the fixture's open one, this closed one and the open one
    // after it. This one is taken from the middle, so gates may go in another order than the
    // reverse of their making.
    auto older = std::make_unique<CSoundGate>(Audio, [] { return false; });
    const CSoundGate newer(Audio, [] { return true; });
    older.reset();
    EXPECT_TRUE(plays()) << "an older gate that goes leaves the newest";
    // Now the oldest gate goes as well, and the one left must still decide.
    Gate.reset();
    EXPECT_TRUE(plays());
}

TEST_F(PlayWaveResourceTest, TheBuiltInSoundsPlay)
{
    for (const int id : {208, 210, 213}) {
        SCOPED_TRACE(id);
        Audio.StopEventSound();
        Audio.PlayWaveResource(id);
        EXPECT_NE(Audio.PlayingEventSound(), nullptr);
    }
}

TEST_F(PlayWaveResourceTest, MissingSoundNeitherPlaysNorCutsOff)
{
    // Tried first with nothing playing, then below over a sound that must go on.
    Audio.PlayWaveResource(kMissingSound);
    EXPECT_EQ(Audio.PlayingEventSound(), nullptr);

    Audio.PlayWaveResource(kLongTestSound);
    const QByteArray* const playing = Audio.PlayingEventSound();
    Audio.PlayWaveResource(kMissingSound);
    EXPECT_NE(Audio.PlayingEventSound(), nullptr);
    // The same pointer shows that it is still the same sound, not merely that something plays.
    EXPECT_EQ(Audio.PlayingEventSound(), playing);
}

TEST_F(PlayWaveResourceTest, NewSoundCutsOffThePlayingOne)
{
    Audio.PlayWaveResource(kLongTestSound);
    const QByteArray* const longSound = Audio.PlayingEventSound();
    Audio.PlayWaveResource(kShortTestSound);
    const QByteArray* const shortSound = Audio.PlayingEventSound();
    EXPECT_NE(shortSound, longSound);
    EXPECT_NE(Audio.PlayingEventSound(), nullptr);

    Audio.PlayWaveResource(kLongTestSound);
    EXPECT_EQ(Audio.PlayingEventSound(), longSound) << "each sound is decoded once";
    EXPECT_NE(Audio.PlayingEventSound(), nullptr);
}

TEST_F(PlayWaveResourceTest, TheDeviceRestsWhileNothingPlaysAndWakesForTheNextSound)
{
    // Much shorter than the long sound, so a device that rested by the clock alone would cut the
    // sound off.
    Audio.SetRestAfter(std::chrono::milliseconds(50));
    EXPECT_TRUE(BecomesAwake(false)) << "nothing plays: the mixing thread stops";
    Audio.PlayWaveResource(kLongTestSound);
    EXPECT_TRUE(Audio.SoundDevice().IsAwake());
    EXPECT_NE(Audio.PlayingEventSound(), nullptr) << "the sound starts at once";
    QElapsedTimer timer;
    timer.start();
    // The mixer's channels are gone once the device has rested.
    while (Audio.SoundDevice().IsAwake() && Audio.PlayingEventSound() != nullptr && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Twice the rest period: had the rest ended the sound at about 50 ms, the loop would have
    // stopped well before this.
    EXPECT_GT(timer.elapsed(), 100) << "the sound was not cut short by the rest";
    EXPECT_TRUE(BecomesAwake(false));
    Audio.PlayWaveResource(kShortTestSound);
    EXPECT_NE(Audio.PlayingEventSound(), nullptr) << "the sound after a rest plays too";
    Audio.StopEventSound();
}

struct StateCase
{
    const char* name;
    // An ASSERT inside the steps leaves only the steps, so the loop goes on to the next row after
    // a failure.
    std::function<void()> steps;
};

// Each row starts with the device at rest and a rest period of 400 ms.
TEST_F(PlayWaveResourceTest, TheDeviceWakesOnInputAndRestsAfterThePeriod)
{
    constexpr auto kRest = 400ms;
    // The time is an upper limit and not a fixed wait: qWaitFor handles events and returns as soon
    // as the device rests.
    const auto restsWithin = [this](std::chrono::milliseconds time) {
        return QTest::qWaitFor([this] { return !Audio.SoundDevice().IsAwake(); }, static_cast<int>(time.count()));
    };
    const std::vector<StateCase> cases = {
        {"input while resting opens it, and it rests with the audio subsystem shut down",
         [&] {
             // The count runs on through the rows, so each row compares it with its own start.
             const int openings = Audio.SoundDevice().Openings();
             EXPECT_TRUE(Audio.SoundDevice().Wake());
             EXPECT_TRUE(Audio.SoundDevice().IsAwake());
             EXPECT_EQ(Audio.SoundDevice().Openings(), openings + 1);
             EXPECT_TRUE(restsWithin(10s));
             EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no driver thread runs while it rests";
         }},
        {"input while a sound plays keeps it open a whole period from the input",
         [&] {
             Audio.PlayWaveResource(kLongTestSound);
             const int openings = Audio.SoundDevice().Openings();
             // Waits until less than 150 ms of the 400 are left. More than 300 ms after the Wake
             // can then only come from a period begun anew.
             ASSERT_TRUE(QTest::qWaitFor([this] { return Audio.SoundDevice().RestsIn() < 150ms; }, 10000));
             EXPECT_TRUE(Audio.SoundDevice().Wake());
             EXPECT_GT(Audio.SoundDevice().RestsIn(), 300ms) << "the period starts again";
             EXPECT_EQ(Audio.SoundDevice().Openings(), openings) << "the open device is kept";
             EXPECT_NE(Audio.PlayingEventSound(), nullptr) << "and the sound plays on";
         }},
        {"a sound while resting wakes it and starts at once",
         [&] {
             const int openings = Audio.SoundDevice().Openings();
             Audio.PlayWaveResource(kShortTestSound);
             EXPECT_TRUE(Audio.SoundDevice().IsAwake());
             EXPECT_EQ(Audio.SoundDevice().Openings(), openings + 1);
             EXPECT_NE(Audio.PlayingEventSound(), nullptr);
         }},
        {"a sound waits in the device for it to warm up, with the interface busy, and a newer one takes its place",
         [&] {
             Audio.SetWarmUp(100ms);
             Audio.PlayWaveResource(kLongTestSound);
             const QByteArray* const longSound = Audio.PlayingEventSound();
             // Checked against half of the warm-up, which leaves room for the time that has passed
             // since the sound was asked for.
             EXPECT_GT(Audio.WarmUpLeft(), 50ms);
             Audio.PlayWaveResource(kShortTestSound);
             const QByteArray* const shortSound = Audio.PlayingEventSound();
             EXPECT_NE(shortSound, longSound);
             EXPECT_FALSE(Audio.EventStream().Started()) << "nothing starts while the stream warms up";
             // No event is handled meanwhile, as while the board animates.
             QElapsedTimer timer;
             timer.start();
             // Sleeps instead of using qWaitFor, which would handle events: the start has to come
             // without help from this thread's event loop.
             while (!Audio.EventStream().Started() && timer.elapsed() < 5000)
                 QThread::msleep(1);
             EXPECT_TRUE(Audio.EventStream().Started());
             EXPECT_EQ(Audio.WarmUpLeft(), 0ms);
             EXPECT_EQ(Audio.PlayingEventSound(), shortSound) << "the newer sound started";
             // The rows share one audio, so the warm-up is put back for those that follow.
             Audio.SetWarmUp(0ms);
         }},
        {"held music keeps the music's device open past the period while this one rests, and it rests once let go",
         [&] {
             ASSERT_TRUE(Audio.MusicDevice().Wake());
             Audio.MusicDevice().Hold();
             EXPECT_TRUE(restsWithin(10s)) << "the event sounds' device rests beside the music";
             // The time left falls below 50 ms and then rises above 300 ms with no input between:
             // the period ran out, and the hold began a new one instead of letting the device
             // rest.
             ASSERT_TRUE(QTest::qWaitFor([this] { return Audio.MusicDevice().RestsIn() < 50ms; }, 10000));
             ASSERT_TRUE(QTest::qWaitFor([this] { return Audio.MusicDevice().RestsIn() > 300ms; }, 10000))
                 << "the period ran out";
             EXPECT_TRUE(Audio.MusicDevice().IsAwake());
             // The sound device rests by now, so it is the music's device that keeps the subsystem
             // up.
             EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
             Audio.MusicDevice().Release();
             EXPECT_TRUE(QTest::qWaitFor([this] { return !Audio.MusicDevice().IsAwake(); }, 10000));
             EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the audio subsystem goes with the last device";
         }},
        {"a failed open shuts the subsystem down and is tried again after the period",
         [&] {
             qputenv("SDL_AUDIODRIVER", "no-such-driver");
             EXPECT_FALSE(Audio.SoundDevice().Wake());
             EXPECT_FALSE(Audio.IsOpen());
             EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
             qputenv("SDL_AUDIODRIVER", "dummy");
             // The driver's name is good again, so this refusal comes from the wait after the
             // failure and not from the driver.
             EXPECT_FALSE(Audio.SoundDevice().Wake()) << "not tried again before the period is over";
             // Wake is called over and over here while the period still runs. Those early calls
             // must not start the period again, or the device would never open.
             EXPECT_TRUE(QTest::qWaitFor([this] { return Audio.SoundDevice().Wake(); }, 10000))
                 << "a driver that works now is used";
             EXPECT_TRUE(Audio.IsOpen());
         }},
    };
    Audio.SetRestAfter(kRest);
    for (const StateCase& row : cases) {
        SCOPED_TRACE(row.name);
        Audio.StopEventSound();
        // Brings each row to the same start, whatever the row before left open.
        ASSERT_TRUE(restsWithin(10s));
        row.steps();
    }
}

// Whether `heard` holds `sound` whole from its first sample, after silence.
bool HoldsWhole(const QByteArray& heard, const QByteArray& sound)
{
    // Counts the silent bytes at the sound's start. They can't be told from the silence before it,
    // so the search below begins at the first byte that isn't zero.
    qsizetype audible = 0;
    while (audible < sound.size() && sound[audible] == '\0')
        ++audible;
    // Steps back from the match to where the sound itself begins: 4 silent bytes and a match at
    // 104 give 100. Without a match the result is negative.
    const qsizetype start = heard.indexOf(sound.mid(audible, 256)) - audible;
    // The sign is tested first because first() needs a length that isn't negative. Then all before
    // the start must be zero, and the whole sound must follow. A recording that hasn't got all of
    // it yet gives false, so callers ask again.
    return start >= 0 && heard.first(start).count('\0') == start && heard.mid(start, sound.size()) == sound;
}

// SDL's dummy driver, like a card without a software mixer, takes one
// device at a time. Once the driver has refused a second device, the event
// sounds stay on the mixer's for the rest of the audio's life.
TEST_F(PlayWaveResourceTest, ADriverThatTakesOneDeviceCarriesTheSoundsOnTheMixersDevice)
{
    ASSERT_TRUE(Audio.SoundDevice().IsAwake());
    // The openings are counted from here: one more when the music wakes, a second after the rest,
    // and no others.
    const int mixerOpenings = Audio.MixerOpenings();
    ASSERT_TRUE(Audio.MusicDevice().Wake()) << "the music gets the device the event sounds had";
    EXPECT_EQ(Audio.MixerOpenings(), mixerOpenings + 1);
    EXPECT_TRUE(Audio.SoundDevice().IsAwake());
    {
        // Made before the sound is asked for, so that its first sample is recorded. The block ends
        // the recording before the device is left to rest.
        const MixerRecording output;
        Audio.PlayWaveResource(kShortTestSound);
        const QByteArray* const sound = Audio.PlayingEventSound();
        ASSERT_NE(sound, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return HoldsWhole(output.Bytes(), *sound); }, 10000))
            << "the sound is mixed into what the mixer sends, from its first sample";
    }

    Audio.SetRestAfter(50ms);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !Audio.SoundDevice().IsAwake() && !Audio.MusicDevice().IsAwake(); }, 10000));
    // Long enough to keep the mixer's device open through the checks that follow, which would
    // otherwise count another opening.
    Audio.SetRestAfter(3s);
    Audio.PlayWaveResource(kShortTestSound);
    EXPECT_TRUE(Audio.SoundDevice().IsAwake());
    EXPECT_EQ(Audio.MixerOpenings(), mixerOpenings + 2) << "after a rest the sounds open the mixer's device themselves";
    // The short sound only served to open the device. It is stopped before the recording starts,
    // because HoldsWhole accepts nothing but silence ahead of the sound.
    Audio.StopEventSound();
    const MixerRecording output;
    Audio.PlayWaveResource(kLongTestSound);
    const QByteArray* const sound = Audio.PlayingEventSound();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return HoldsWhole(output.Bytes(), *sound); }, 10000));
    EXPECT_TRUE(Audio.MusicDevice().Wake()) << "and the music joins them there";
    // The count is unchanged: the music uses the device that the sounds had opened.
    EXPECT_EQ(Audio.MixerOpenings(), mixerOpenings + 2);
}

} // namespace
