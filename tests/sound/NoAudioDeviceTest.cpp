// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CAudio.h"
#include "sound/CBackgroundMusic.h"
#include "sound/CSoundGate.h"
#include "tests/sound/TestAudioFiles.h"
#include "tests/sound/TestWaves.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Names an SDL driver that doesn't exist, so that the audio can't open, and then takes a sound and
// a tune through their calls, which must leave nothing playing and report one failure in all.
TEST(NoAudioDeviceTest, SoundsAndMusicAreSilentAndHarmless)
{
    // Set before Open, because SDL reads the driver's name when its audio starts.
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    CAudio audio;
    const QSignalSpy failures(&audio, &CAudio::FirstFailure);
    audio.Open();
    // Opening again fails again, but must not add a second signal to the count checked at the end.
    audio.Open();
    ASSERT_FALSE(audio.IsOpen());

    {
        const CSoundGate gate(audio, [] { return true; });
        audio.PlayWaveResource(kLongTestSound);
    }

    QTemporaryDir folder;
    const QString wave = folder.filePath(QStringLiteral("tune.wav"));
    ASSERT_TRUE(WriteFile(wave, ToneWave(300, 440)));
    const int32_t onMusic = 1;
    const int32_t mute = 0;
    CBackgroundMusic music(audio, {onMusic, mute, wave});
    EXPECT_FALSE(music.OpenMusic(wave));
    EXPECT_FALSE(music.PlayMusic());
    music.Restart();
    music.OnWindowRestored();
    music.OnOptionsConfirmed(false);
    EXPECT_FALSE(music.MusicPlaying());
    music.OnWindowMinimised();
    music.CloseMusic();
    EXPECT_FALSE(music.MusicPlaying());
    ASSERT_EQ(failures.count(), 1) << "one line a run, for the first failure";
    EXPECT_TRUE(failures[0][0].toString().contains(QLatin1String("no-such-driver"))) << "with the library's reason";
}

} // namespace
