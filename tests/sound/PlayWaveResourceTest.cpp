#include "sound/PlayWaveResource.h"
#include "tests/sound/TestWaves.h"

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
        Mix_HaltChannel(-1);
        SetSoundGate([] { return true; });
    }

    void TearDown() override
    {
        SetSoundGate(nullptr);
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

} // namespace
