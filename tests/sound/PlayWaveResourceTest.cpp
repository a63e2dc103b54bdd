#include "sound/PlayWaveResource.h"
#include "tests/sound/TestWaves.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class PlayWaveResourceTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { OpenAudio(); }

    void SetUp() override
    {
        ASSERT_TRUE(AudioIsOpen());
        ASSERT_TRUE(WakeAudio());
        Mix_HaltChannel(-1);
        SetSoundGate([] { return true; });
    }

    void TearDown() override
    {
        SetSoundGate(nullptr);
        if (AudioIsAwake())
            Mix_HaltChannel(-1);
    }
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
    for (const GateCase& row : cases) {
        SCOPED_TRACE(row.name);
        Mix_HaltChannel(-1);
        SetSoundGate(row.gate);
        PlayWaveResource(kLongTestSound);
        EXPECT_EQ(Mix_Playing(kEventSoundChannel) != 0, row.plays);
    }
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
    EXPECT_EQ(Mix_Playing(-1), 0);

    PlayWaveResource(kLongTestSound);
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
    while (AudioIsAwake() != awake && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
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
    while (Mix_Playing(kEventSoundChannel) && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_GT(timer.elapsed(), 100) << "the sound was not cut short by the rest";
    EXPECT_TRUE(BecomesAwake(false));
    PlayWaveResource(kShortTestSound);
    EXPECT_EQ(Mix_Playing(kEventSoundChannel), 1) << "the sound after a rest plays too";
    SetAudioRestAfter(std::chrono::seconds(3));
    Mix_HaltChannel(-1);
}

} // namespace
