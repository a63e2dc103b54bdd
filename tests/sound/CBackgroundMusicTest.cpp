// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CAudio.h"
#include "sound/CBackgroundMusic.h"
#include "sound/CRestingDevice_p.h"
#include "tests/sound/MixerRecording.h"
#include "tests/sound/TestAudioFiles.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/RealTimeBound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Runs CBackgroundMusic on a real mixer device: opening and refusing files, playing a piece again
// at its end, muting, making MIDI pieces into samples on a worker, and what window events do. A
// test changes Options, calls Music and then compares MusicPlaying with the mixer's own state,
// read through Sounding and PlayingDuration. The mixer reports ends from its thread and the
// samples arrive from a worker, and both take effect when events are handled. A test therefore has
// to run the event loop, through Ends.wait, qWaitFor or MixerPasses, before it checks their
// effect.
constexpr int kEndTimeoutMs = 10000;
// Must stay longer than the three-note MIDI piece, as Observed tells the two apart by length.
constexpr int kLongWaveSeconds = 2;

// The mixer's view. It differs from MusicPlaying while a MIDI piece is being made into samples:
// the piece counts as playing but nothing sounds yet.
bool Sounding()
{
    return Mix_PlayingMusic() != 0;
}

// A MIDI piece sounds once its samples are made, on a worker.
bool SoundsSoon()
{
    return QTest::qWaitFor(Sounding, kEndTimeoutMs);
}

double PlayingDuration()
{
    // A null argument asks for the piece now playing; without one the result is negative.
    return Mix_MusicDuration(nullptr);
}

// Counts the mixer's passes over the device's buffer.
class MixerPasses
{
public:
    // The mixer keeps a pointer to this object, so it has to stay where it is until the destructor
    // unregisters it.
    MixerPasses() { Mix_RegisterEffect(MIX_CHANNEL_POST, &MixerPasses::Mixed, nullptr, this); }
    ~MixerPasses() { Mix_UnregisterEffect(MIX_CHANNEL_POST, &MixerPasses::Mixed); }

    // Waits until the mixer has passed `count` more times, then handles what
    // it reported meanwhile: an end it found is heard by then.
    bool WaitFor(int count)
    {
        // Counts from now on, so passes made before the call don't shorten the wait.
        const int until = Passes + count;
        const bool passed = QTest::qWaitFor([&] { return Passes >= until; }, kWaitMs);
        // The pass that ends the wait may have queued a report just then, and this handles it
        // before the caller checks.
        QCoreApplication::processEvents();
        return passed;
    }

private:
    static constexpr int kWaitMs = 10000;
    // Runs on the audio thread while the test reads the count, which is why Passes is atomic.
    static void SDLCALL Mixed(int, void*, int, void* self) { ++static_cast<MixerPasses*>(self)->Passes; }

    std::atomic<int> Passes = 0;
};

// The settings the music reads, set by each test.
struct MusicOptions
{
    int32_t OnMusic = 0;
    int32_t Mute = 0;
    QString BackgroundMusic;
};

class BackgroundMusicTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // In MidiMusicTest the device has been opened before this runs, so Open has to bear a
        // second call.
        Audio.Open();
        ASSERT_TRUE(Audio.IsOpen());
        ASSERT_TRUE(Audio.MusicDevice().Wake());
        ASSERT_TRUE(Folder.isValid());
        // Just longer than the shortest piece that may loop.
        ASSERT_TRUE(WriteFile(ShortWave, ToneWave(320, 440)));
        ASSERT_TRUE(WriteFile(LongWave, ToneWave(kLongWaveSeconds * 1000, 330)));
        // Three notes of 20/96 × 0.5 s each, 0.3125 s together.
        ASSERT_TRUE(WriteFile(Midi, PianoMidi(3)));
        Options.OnMusic = 1;
        Options.Mute = 0;
        Options.BackgroundMusic = ShortWave;
    }

    // Waits for the mixer to finish the piece without handling events, so
    // its end report is still queued when the test goes on.
    static bool WaitForSilenceWithoutEvents()
    {
        // Sleeps instead of using qWaitFor, which would handle events and deliver the report that
        // is meant to stay queued.
        for (int waited = 0; waited < kEndTimeoutMs && Sounding(); waited += 5)
            QThread::msleep(5);
        return !Sounding();
    }

    // The order of the members matters. Music refers to Audio and to Options, and Ends listens to
    // Music, so each is declared after what it uses and destroyed before it.
    CAudio Audio;
    QTemporaryDir Folder;
    const QString ShortWave = Folder.filePath(QStringLiteral("short.wav"));
    const QString LongWave = Folder.filePath(QStringLiteral("long.wav"));
    const QString Midi = Folder.filePath(QStringLiteral("tune.mid"));
    MusicOptions Options;
    // Music reads these settings each time it needs them: a test changes Options afterwards and
    // the next call acts on the new values.
    CBackgroundMusic Music{Audio, {Options.OnMusic, Options.Mute, Options.BackgroundMusic}};
    MixerPasses Mixer;
    QSignalSpy Ends{&Music, &CBackgroundMusic::PieceEnded};
};

class MidiMusicTest : public BackgroundMusicTest
{
protected:
    void SetUp() override
    {
        // The device is opened first so that the soundfont can be asked for. Skipping returns from
        // here, so the files aren't written and the test body doesn't run.
        Audio.Open();
        if (Audio.GeneralMidiSoundFont().isEmpty())
            GTEST_SKIP() << "no General MIDI soundfont installed";
        BackgroundMusicTest::SetUp();
    }
};

TEST(AudioDeviceTest, DecodersOfTheMusicFormatsAreReady)
{
    CAudio audio;
    audio.Open();
    ASSERT_TRUE(audio.IsOpen());
    constexpr int kFormats = MIX_INIT_MID | MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC;
    // Mix_Init with no flags loads nothing and returns the decoders that are ready, so this shows
    // what Open has done.
    EXPECT_EQ(Mix_Init(0) & kFormats, kFormats);
}

TEST_F(BackgroundMusicTest, FilesThatCannotBeOpenedPlayNothing)
{
    const QString text = Folder.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(WriteFile(text, "not music"));
    const std::vector<std::pair<const char*, QString>> cases = {
        {"missing file", Folder.filePath(QStringLiteral("gone.mid"))},
        {"the default path", QStringLiteral("c:\\popcorn.mid")},
        {"not a music file", text},
        {"empty path", QString()},
    };
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        // A good file is opened before each bad one. If a failed opening left it in place,
        // PlayMusic would succeed with the earlier piece.
        ASSERT_TRUE(Music.OpenMusic(ShortWave));
        EXPECT_FALSE(Music.OpenMusic(path));
        EXPECT_FALSE(Music.PlayMusic()) << "no file is open, not even the earlier one";
        EXPECT_FALSE(Music.MusicPlaying());
        EXPECT_FALSE(Sounding());
    }
}

TEST_F(BackgroundMusicTest, SpecialFilesAreRefusedAtOnce)
{
    // Music on and off take different ways through OpenMusic, since a file is decoded at once only
    // with the music on. Each round has its own folder so that the special files of the first
    // aren't in the way of the second.
    for (const bool musicOn : {true, false}) {
        Options.OnMusic = musicOn;
        for (const SpecialFile& special :
             MakeSpecialFiles(Folder.filePath(musicOn ? QStringLiteral("on") : QStringLiteral("off")),
                              QStringLiteral("tune.mid"), CBackgroundMusic::kMaxMusicFileSize + 1)) {
            SCOPED_TRACE(special.Name + (musicOn ? ", music on" : ", music off"));
            QElapsedTimer timer;
            timer.start();
            EXPECT_FALSE(Music.OpenMusic(special.Path));
            // Switched on for this call, so that the refusal comes from the file and not from the
            // setting.
            Options.OnMusic = 1;
            EXPECT_FALSE(Music.PlayMusic());
            // Put back for the next special file, which is opened under the round's own setting.
            Options.OnMusic = musicOn;
            EXPECT_LT(timer.elapsed(), RealTimeBoundMs(1000));
        }
    }
}

TEST_F(BackgroundMusicTest, AFileIsDecodedOnlyWhenItIsAboutToPlay)
{
    const QString text = Folder.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(WriteFile(text, "not music"));
    Options.OnMusic = 0;
    EXPECT_TRUE(Music.OpenMusic(text)) << "with the music off the file is only checked";
    Options.OnMusic = 1;
    EXPECT_FALSE(Music.PlayMusic()) << "playing decodes it and fails";
    EXPECT_FALSE(Music.MusicPlaying());
    Options.OnMusic = 0;
    // Opened with the music off and played once it is on: no second OpenMusic is needed, as
    // PlayMusic does the decoding that was put off.
    ASSERT_TRUE(Music.OpenMusic(ShortWave));
    Options.OnMusic = 1;
    EXPECT_TRUE(Music.PlayMusic());
    EXPECT_TRUE(Sounding());
}

TEST_F(BackgroundMusicTest, TheDeviceStaysOpenWhileMusicIsHeldAndRestsAfterIt)
{
    using namespace std::chrono_literals;
    // Short enough for the device to rest within the test.
    Audio.SetRestAfter(200ms);
    // Handles events until the device's state equals the one asked for or the time is up, then
    // returns the state it really has, so the caller can expect either outcome.
    const auto awakeAfter = [this](int milliseconds, bool awake) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds && Audio.MusicDevice().IsAwake() != awake)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return Audio.MusicDevice().IsAwake();
    };
    ASSERT_TRUE(Music.OpenMusic(LongWave));
    ASSERT_TRUE(Music.PlayMusic());
    // The rest period runs out and starts again.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Audio.MusicDevice().RestsIn() < 50ms; }, kEndTimeoutMs));
    // The countdown from 200 ms was seen below 50 and is now back above 100, so it was renewed
    // while the music was held.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Audio.MusicDevice().RestsIn() > 100ms; }, kEndTimeoutMs));
    EXPECT_TRUE(Audio.MusicDevice().IsAwake()) << "the music keeps the device open";
    EXPECT_TRUE(Sounding());
    Music.CloseMusic();
    EXPECT_FALSE(awakeAfter(2000, false)) << "without music the device rests";
    ASSERT_TRUE(Music.OpenMusic(ShortWave));
    EXPECT_TRUE(Music.PlayMusic()) << "and opens again for the next piece";
    EXPECT_TRUE(Sounding());
    EXPECT_TRUE(Ends.wait(kEndTimeoutMs)) << "the end of a piece is still heard after a rest";
    EXPECT_TRUE(Music.MusicPlaying()) << "and the piece plays again";
    Audio.SetRestAfter(std::chrono::seconds(3));
}

TEST_F(BackgroundMusicTest, PlayIsRefusedWhileMutedOrWithMusicOff)
{
    struct Case
    {
        const char* name;
        int onMusic;
        int mute;
        bool plays;
    };
    const std::vector<Case> cases = {
        {"music on", 1, 0, true},
        {"muted", 1, 1, false},
        {"music off", 0, 0, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Options.OnMusic = row.onMusic;
        Options.Mute = row.mute;
        // Opening succeeds in each row, muted or not; it is PlayMusic that refuses.
        ASSERT_TRUE(Music.OpenMusic(ShortWave));
        EXPECT_EQ(Music.PlayMusic(), row.plays);
        EXPECT_EQ(Music.MusicPlaying(), row.plays);
        EXPECT_EQ(Sounding(), row.plays);
    }
}

TEST_F(BackgroundMusicTest, CloseMusicStopsIt)
{
    // Restart opens the path in the settings and plays it, so no OpenMusic is needed before.
    Music.Restart();
    ASSERT_TRUE(Music.MusicPlaying());
    Music.CloseMusic();
    EXPECT_FALSE(Music.MusicPlaying());
    EXPECT_FALSE(Sounding());
}

struct FormatCase
{
    const char* name;
    bool midi;
    Mix_MusicType type;
    // Seconds the mixer plays the piece for, before and after the rewrite;
    // a MIDI piece is played from samples made of it, to its last event (a
    // note lasts 20 of 96 ticks of a 0.5 s quarter).
    double seconds;
    double rewrittenSeconds;
};

class EndOfPieceTest : public BackgroundMusicTest, public testing::WithParamInterface<FormatCase>
{
};

TEST_P(EndOfPieceTest, TheEndPlaysThePieceAgain)
{
    // Asked here and not in SetUp because the wave format needs no soundfont.
    if (GetParam().midi && Audio.GeneralMidiSoundFont().isEmpty())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    Options.BackgroundMusic = GetParam().midi ? Midi : ShortWave;
    Music.Restart();
    ASSERT_TRUE(Music.MusicPlaying());
    ASSERT_TRUE(SoundsSoon());
    // Both formats expect MUS_WAV: the MIDI piece reaches the mixer as samples, not as MIDI.
    EXPECT_EQ(Mix_GetMusicType(nullptr), GetParam().type);
    EXPECT_NEAR(PlayingDuration(), GetParam().seconds, 0.001);

    // Waits for the next end from now on and handles events meanwhile, which is what starts the
    // piece again.
    ASSERT_TRUE(Ends.wait(kEndTimeoutMs));
    EXPECT_TRUE(Music.MusicPlaying());
    EXPECT_TRUE(Sounding());
    EXPECT_EQ(Mix_GetMusicType(nullptr), GetParam().type);
    EXPECT_EQ(Music.Decodes(), 1) << "the unchanged file plays again as it was decoded";

    // Written while the second pass plays. The change shows at the next end: four notes last 4 ×
    // 20/96 × 0.5 = 0.4167 s, and the new wave lasts 0.4 s.
    ASSERT_TRUE(WriteFile(Options.BackgroundMusic, GetParam().midi ? PianoMidi(4) : ToneWave(400, 440)));
    ASSERT_TRUE(Ends.wait(kEndTimeoutMs));
    EXPECT_TRUE(Music.MusicPlaying());
    EXPECT_EQ(Music.Decodes(), 2) << "a rewritten file is decoded anew";
    // A rewritten MIDI piece goes through the worker again, so it may not sound yet although it
    // counts as playing.
    ASSERT_TRUE(SoundsSoon());
    EXPECT_NEAR(PlayingDuration(), GetParam().rewrittenSeconds, 0.001) << "and made into samples anew";
}

INSTANTIATE_TEST_SUITE_P(Formats, EndOfPieceTest,
                         testing::Values(FormatCase{"Midi", true, MUS_WAV, 0.3125, 0.4167},
                                         FormatCase{"Wave", false, MUS_WAV, 0.32, 0.4}),
                         [](const testing::TestParamInfo<FormatCase>& param) { return std::string(param.param.name); });

TEST_F(BackgroundMusicTest, TheEndReadsTheMusicPathAgain)
{
    struct Case
    {
        const char* name;
        QString path;
        bool plays;
    };
    const std::vector<Case> cases = {
        {"another file", LongWave, true},
        {"a file that has gone", Folder.filePath(QStringLiteral("gone.wav")), false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Options.BackgroundMusic = ShortWave;
        Music.Restart();
        Options.BackgroundMusic = row.path;
        EXPECT_DOUBLE_EQ(PlayingDuration(), 0.32) << "a new path waits for the end of the piece";

        // Leaves just this row's end in the spy, which the count after the loop relies on.
        Ends.clear();
        ASSERT_TRUE(Ends.wait(kEndTimeoutMs));
        EXPECT_EQ(Music.MusicPlaying(), row.plays);
        EXPECT_EQ(Sounding(), row.plays);
        if (row.plays) {
            EXPECT_DOUBLE_EQ(PlayingDuration(), 2.0);
        }
    }
    // Three more passes give the mixer time to report a further end, if there were one, before the
    // count is checked.
    ASSERT_TRUE(Mixer.WaitFor(3));
    EXPECT_EQ(Ends.count(), 1) << "a piece that didn't start never ends";
}

TEST_F(BackgroundMusicTest, AnEndReportedAfterTheMusicChangedIsIgnored)
{
    struct Case
    {
        const char* name;
        std::function<void(CBackgroundMusic&, const QString&)> change;
        bool plays;
    };
    const std::vector<Case> cases = {
        {"closed", [](CBackgroundMusic& music, const QString&) { music.CloseMusic(); }, false},
        {"reopened", [](CBackgroundMusic& music, const QString& path) { music.OpenMusic(path); }, false},
        {"restarted", [](CBackgroundMusic& music, const QString&) { music.Restart(); }, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Music.Restart();
        // The piece is over but its end is still waiting in the event queue, so the change below
        // comes before the report.
        ASSERT_TRUE(WaitForSilenceWithoutEvents());
        row.change(Music, ShortWave);
        Ends.clear();
        // Now the late report is handled and must be dropped. In the last row the new piece of
        // 0.32 s is sounding, so three passes have to be shorter than that, or its own end would
        // be counted.
        ASSERT_TRUE(Mixer.WaitFor(3));
        EXPECT_EQ(Ends.count(), 0);
        EXPECT_EQ(Music.MusicPlaying(), row.plays);
        EXPECT_EQ(Sounding(), row.plays);
    }
}

// Muted, the music's device rests as with the music off, whatever happens
// meanwhile; unmuted, the piece starts from its beginning.
TEST_F(BackgroundMusicTest, MutedTheDeviceRestsAndUnmutingStartsFromTheBeginning)
{
    using namespace std::chrono_literals;
    struct MuteCase
    {
        const char* name;
        std::function<void(CBackgroundMusic&)> whileMuted;
    };
    const std::vector<MuteCase> cases = {
        {"muted", [](CBackgroundMusic&) {}},
        {"a new game while muted", [](CBackgroundMusic& music) { music.Restart(); }},
        {"the window restored while muted", [](CBackgroundMusic& music) { music.OnWindowRestored(); }},
    };
    // A short rest period, so that each row sees the device go to rest soon after muting.
    Audio.SetRestAfter(100ms);
    Options.BackgroundMusic = LongWave;
    for (const MuteCase& row : cases) {
        SCOPED_TRACE(row.name);
        Options.Mute = 0;
        Music.Restart();
        // Playing beyond 0.3 s makes a start from the beginning recognisable below. The two-second
        // wave is long enough not to end meanwhile.
        ASSERT_TRUE(QTest::qWaitFor([] { return Mix_GetMusicPosition(nullptr) > 0.3; }, kEndTimeoutMs));

        Options.Mute = 1;
        Music.OnSoundToggled();
        // Neither a new game nor a restored window may start the piece or wake the device while
        // Mute is set.
        row.whileMuted(Music);
        EXPECT_FALSE(Music.MusicPlaying());
        EXPECT_FALSE(Sounding());
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Audio.MusicDevice().IsAwake(); }, kEndTimeoutMs))
            << "the music's device rests";

        Options.Mute = 0;
        Music.OnSoundToggled();
        EXPECT_TRUE(Music.MusicPlaying());
        EXPECT_TRUE(Sounding());
        // A piece continued where it was stopped would be past this point.
        EXPECT_LT(Mix_GetMusicPosition(nullptr), 0.3);
    }
    Audio.SetRestAfter(3s);
}

TEST_F(MidiMusicTest, APieceOfUnknownLengthIsSynthesisedWhileItPlays)
{
    // Time in SMPTE frames, which the length reader doesn't time.
    QByteArray smpte = PianoMidi(3);
    // Bytes 12 and 13 of a MIDI file are its time division. With the top bit set it counts in
    // frames: 0xE7 is -25 as a signed byte, for 25 frames a second, and 0x28 is 40 ticks in a
    // frame.
    smpte[12] = static_cast<char>(0xE7);
    smpte[13] = 0x28;
    ASSERT_TRUE(WriteFile(Midi, smpte));
    Options.BackgroundMusic = Midi;
    Music.Restart();
    ASSERT_TRUE(Music.MusicPlaying());
    // MUS_MID means that the mixer synthesises the piece itself. With a known length it would have
    // been made into samples and be MUS_WAV.
    EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_MID);
}

// The wave goes while it plays, and the MIDI piece that takes its place
// counts as playing while its samples are made: the end of the wave, which
// the mixer reports as it frees it, is no end of the new piece.
TEST_F(MidiMusicTest, AFreedPieceReportsNoEndWhileTheNextIsMadeIntoSamples)
{
    Options.BackgroundMusic = LongWave;
    Music.Restart();
    ASSERT_TRUE(QTest::qWaitFor([] { return Mix_GetMusicPosition(nullptr) > 0.3; }, kEndTimeoutMs));
    Options.BackgroundMusic = Midi;
    Music.Restart();
    ASSERT_TRUE(Music.MusicPlaying());
    ASSERT_TRUE(SoundsSoon()) << "the new piece starts once its samples are made";
    // Waiting for the sound handled events all along, so a wrongly reported end of the wave would
    // have been counted by now.
    EXPECT_EQ(Ends.count(), 0);
    EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_WAV) << "made into samples";
    EXPECT_EQ(Music.Decodes(), 2) << "nothing was started again";
}

TEST_F(MidiMusicTest, APieceThatEndsAtOnceIsNotLooped)
{
    // fluidsynth accepts any file named .mid and then gives up on it while playing.
    const QString broken = Folder.filePath(QStringLiteral("broken.mid"));
    ASSERT_TRUE(WriteFile(broken, "this is not a tune"));
    Options.BackgroundMusic = broken;
    ASSERT_TRUE(Music.OpenMusic(broken));
    ASSERT_TRUE(Music.PlayMusic());

    EXPECT_TRUE(QTest::qWaitFor([this] { return !Music.MusicPlaying(); }, 2000));
    // Time for a restart to show itself, before silence is checked again.
    ASSERT_TRUE(Mixer.WaitFor(3));
    EXPECT_FALSE(Music.MusicPlaying());
    EXPECT_FALSE(Sounding());
}

// Listens to what the mixer sends to the device and keeps the longest run of
// silence after the first sound, in frames of the device's rate.
class SilenceMeter
{
public:
    // Rate and Channels are read before the mixer gets the callback, because Listen needs Channels
    // from its first call.
    SilenceMeter()
    {
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&Rate, &format, &channels);
        Channels = channels;
        Mix_SetPostMix(&SilenceMeter::Mixed, this);
    }
    ~SilenceMeter() { Stop(); }
    // The mixer calls no more once this returns.
    void Stop() { Mix_SetPostMix(nullptr, nullptr); }

    // To be called after Stop: the mixer's thread writes LongestSilence, and unlike the two
    // counters read below it isn't atomic.
    int LongestSilenceMs() const { return static_cast<int>(LongestSilence * 1000 / Rate); }
    // Read while the mixer listens.
    int SoundingMs() const
    {
        // Read once, so that the test and the subtraction use the same value while the mixer goes
        // on.
        const long long first = FirstSound;
        return first < 0 ? 0 : static_cast<int>((Frames - first) * 1000 / Rate);
    }

private:
    // About -54 dB: a note's sound, not the synthesiser's floor.
    static constexpr int kAudible = 64;

    static void SDLCALL Mixed(void* self, Uint8* stream, int bytes)
    {
        // The samples are taken as 16-bit, hence two bytes for each.
        static_cast<SilenceMeter*>(self)->Listen(reinterpret_cast<const Sint16*>(stream), bytes / 2);
    }
    void Listen(const Sint16* samples, int count)
    {
        // Looks at the first channel of each frame and leaves out an incomplete frame at the end.
        for (int i = 0; i + Channels <= count; i += Channels, ++Frames) {
            if (std::abs(samples[i]) < kAudible)
                continue;
            const long long frame = Frames;
            // The first sound just starts the measurement, so the silence before it isn't counted.
            // After that, sounds at frames 10 and 15 have 15 - 10 - 1 = 4 silent frames between
            // them.
            if (FirstSound < 0)
                FirstSound = frame;
            else
                LongestSilence = std::max(LongestSilence, frame - LastSound - 1);
            LastSound = frame;
        }
    }

    int Rate = 0;
    int Channels = 2;
    std::atomic<long long> Frames = 0;
    std::atomic<long long> FirstSound = -1;
    // Used by the mixer's thread alone.
    long long LastSound = -1;
    long long LongestSilence = 0;
};

TEST_F(MidiMusicTest, APieceFollowsItsLastNoteWithoutAGap)
{
    // Five notes, each sounding until the next begins: all silence is the loop's.
    const QString tune = Folder.filePath(QStringLiteral("scale.mid"));
    ASSERT_TRUE(WriteFile(tune, PianoMidi(5)));
    Options.BackgroundMusic = tune;
    // Both listeners are set up before the piece starts, so that its first samples are heard as
    // well.
    SilenceMeter meter;
    MixerRecording recording;
    Music.Restart();
    // The spy's own event loop wakes for the end at once, as the game's does.
    ASSERT_TRUE(Ends.wait(kEndTimeoutMs));
    ASSERT_TRUE(Ends.wait(kEndTimeoutMs));
    ASSERT_TRUE(QTest::qWaitFor([&meter] { return meter.SoundingMs() >= 1000; }, kEndTimeoutMs));
    // Stopped before the result is read, as LongestSilenceMs requires.
    meter.Stop();
    recording.Stop();

    EXPECT_TRUE(Music.MusicPlaying());
    EXPECT_GE(meter.SoundingMs(), 1000) << "two passes and the start of the third were heard";
    EXPECT_LT(meter.LongestSilenceMs(), RealTimeBoundMs(100));
    RecordProperty("LongestSilenceMs", meter.LongestSilenceMs());

    // The second pass follows the first at once, whatever the device's buffer.
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    // For example 16 / 8 × 2 = 4 bytes for 16-bit stereo.
    const qsizetype frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    // The length is rounded to whole frames before it becomes bytes, so the second stretch
    // compared starts on a frame's border too.
    const qsizetype passBytes = qRound64(PlayingDuration() * rate) * frameBytes;
    const QByteArray heard = recording.Bytes();
    qsizetype start = 0;
    while (start < heard.size() && heard[start] == '\0')
        ++start;
    // The first byte that isn't zero may lie inside a frame. With frames of 4 bytes, 4002 goes
    // back to 4000.
    start -= start % frameBytes;
    ASSERT_GE(heard.size(), start + 2 * passBytes);
    // Compared with == inside EXPECT_TRUE, so a mismatch doesn't print two long byte arrays.
    EXPECT_TRUE(heard.mid(start, passBytes) == heard.mid(start + passBytes, passBytes))
        << "the second pass is the first, sample for sample";
}

TEST_F(MidiMusicTest, APathChangedAfterTheNextPassWasOpenedTakesEffectAtTheEnd)
{
    // The three notes are shorter than the time the next pass is opened
    // ahead, so the first mix reports the coming end, and the short wave is
    // opened for the next pass.
    Options.BackgroundMusic = Midi;
    Music.Restart();
    Options.BackgroundMusic = ShortWave;
    ASSERT_TRUE(SoundsSoon());
    // Two passes, and the events after them, are enough for the coming end to be reported and the
    // short wave to be opened ahead.
    ASSERT_TRUE(Mixer.WaitFor(2));
    // Changed once more after that, so the wave opened ahead no longer matches the path and must
    // not be the one that plays.
    Options.BackgroundMusic = LongWave;
    ASSERT_TRUE(Ends.wait(kEndTimeoutMs));
    EXPECT_TRUE(Music.MusicPlaying());
    EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_WAV);
    // The type is the same for both waves; the length tells them apart, 2 s against 0.32 s.
    EXPECT_DOUBLE_EQ(PlayingDuration(), kLongWaveSeconds) << "the path at the end, not the one opened ahead";
}

// Two minutes of notes (of 20 ticks, 0.104 s each): made into samples in about
// a second, many times longer than any call of the player may hold the game.
constexpr int kLongPieceNotes = 1200;
// 1200 × 20/96 × 0.5 s.
constexpr double kLongPieceSeconds = 125.0;
constexpr qint64 kLongestCallMs = RealTimeBoundMs(100);

TEST_F(MidiMusicTest, ALongPieceIsMadeIntoSamplesWhileTheGameGoesOn)
{
    const QString tune = Folder.filePath(QStringLiteral("long.mid"));
    ASSERT_TRUE(WriteFile(tune, PianoMidi(kLongPieceNotes)));
    Options.BackgroundMusic = tune;
    QElapsedTimer timer;
    timer.start();
    Music.Restart();
    const qint64 callMs = timer.elapsed();
    EXPECT_LT(callMs, kLongestCallMs);
    EXPECT_TRUE(Music.MusicPlaying()) << "the piece is meant to play";
    // Holds because the samples take far longer to make than the call takes to return.
    EXPECT_FALSE(Sounding()) << "its samples are still being made";

    // The events are handled all the while, the arrival of the samples too.
    qint64 longestPauseMs = 0;
    qint64 lastPoll = timer.elapsed();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The gap between two polls. Events are handled in between, so a handler that held up
            // the game would show as a long gap.
            longestPauseMs = std::max(longestPauseMs, timer.elapsed() - lastPoll);
            lastPoll = timer.elapsed();
            return Sounding();
        },
        kEndTimeoutMs));
    EXPECT_LT(longestPauseMs, kLongestCallMs);
    EXPECT_GT(timer.elapsed(), callMs);
    EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_WAV);
    EXPECT_NEAR(PlayingDuration(), kLongPieceSeconds, 0.001) << "to its last event";
    EXPECT_EQ(Music.Decodes(), 1);
    RecordProperty("CallMs", static_cast<int>(callMs));
    RecordProperty("RenderMs", static_cast<int>(timer.elapsed()));
}

// What overtakes a long piece while its samples are made: nothing of it is
// heard afterwards, and the game doesn't wait for it.
struct OvertakenCase
{
    const char* name;
    // Takes the pointer itself, not the player, so that a case can destroy the player.
    std::function<void(std::unique_ptr<CBackgroundMusic>&)> change;
    // Seconds of the piece heard afterwards; zero for silence.
    double seconds;
};

TEST_F(MidiMusicTest, ARenderOvertakenByAChangeIsThrownAway)
{
    const QString tune = Folder.filePath(QStringLiteral("long.mid"));
    ASSERT_TRUE(WriteFile(tune, PianoMidi(kLongPieceNotes)));
    const auto playPath = [this](const QString& path) {
        // The path is captured by value, since the returned function runs long after playPath has
        // returned.
        return [this, path](std::unique_ptr<CBackgroundMusic>& music) {
            Options.BackgroundMusic = path;
            music->Restart();
        };
    };
    const std::vector<OvertakenCase> cases = {
        {"a path changed to another MIDI piece plays it", playPath(Midi), 0.3125},
        {"a path changed to a wave plays it", playPath(ShortWave), 0.32},
        {"closing leaves silence", [](std::unique_ptr<CBackgroundMusic>& music) { music->CloseMusic(); }, 0},
        {"muting keeps the piece silent when its samples come",
         [this](std::unique_ptr<CBackgroundMusic>& music) {
             Options.Mute = 1;
             music->OnSoundToggled();
         },
         0},
        {"destroying the player leaves silence", [](std::unique_ptr<CBackgroundMusic>& music) { music.reset(); }, 0},
    };
    for (const OvertakenCase& row : cases) {
        SCOPED_TRACE(row.name);
        Options.Mute = 0;
        Options.BackgroundMusic = tune;
        // A player of its own instead of the fixture's Music, because the last row destroys it.
        auto music = std::make_unique<CBackgroundMusic>(
            Audio, MusicSettings{Options.OnMusic, Options.Mute, Options.BackgroundMusic});
        music->Restart();
        // The change has to come while the samples are still being made; a piece already sounding
        // would make the row prove nothing.
        ASSERT_FALSE(Sounding());
        QElapsedTimer timer;
        timer.start();
        row.change(music);
        EXPECT_LT(timer.elapsed(), kLongestCallMs) << "the game doesn't wait for the render";
        // Every render has handed in its samples by now.
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(kEndTimeoutMs));
        // A finished worker has merely handed in its samples; handling the events delivers them.
        // Those of the long piece must be dropped here, while those of the piece that replaced it
        // start to play.
        QCoreApplication::processEvents();
        EXPECT_EQ(Sounding(), row.seconds > 0);
        if (row.seconds > 0) {
            EXPECT_NEAR(PlayingDuration(), row.seconds, 0.001);
        }
        // Null after the row that destroys the player.
        if (music) {
            EXPECT_EQ(music->MusicPlaying(), row.seconds > 0);
        }
    }
}

// What each moment does to a MIDI piece that plays (or to silence), once the
// music path has been changed to a WAVE file: stopped, left as it plays, or
// reopened from the path.
enum class After { Stopped, Untouched, Reopened };

// The MIDI piece plays from its samples as the WAVE file does; they differ
// in length.
After Observed()
{
    // Asked first, as the length of a piece says nothing when none is playing.
    if (!Sounding())
        return After::Stopped;
    // The MIDI piece lasts 0.3125 s and the long wave 2 s.
    return PlayingDuration() < kLongWaveSeconds ? After::Untouched : After::Reopened;
}

struct MomentCase
{
    const char* name;
    // Whether the MIDI piece is playing when the moment comes. The two settings after it are the
    // ones in force at that moment.
    bool playing;
    int onMusic;
    int mute;
    std::function<void(CBackgroundMusic&)> moment;
    After after;
};

TEST_F(MidiMusicTest, MomentsStartAndStopTheMusic)
{
    const auto restart = [](CBackgroundMusic& m) { m.Restart(); };
    const auto minimise = [](CBackgroundMusic& m) { m.OnWindowMinimised(); };
    const auto bossKey = [](CBackgroundMusic& m) { m.OnBossKey(); };
    const auto restore = [](CBackgroundMusic& m) { m.OnWindowRestored(); };
    const auto trayClick = [](CBackgroundMusic& m) { m.OnTrayClicked(); };
    const auto toggle = [](CBackgroundMusic& m) { m.OnSoundToggled(); };
    // The argument is the music setting from before the dialog; the new one is read from the
    // settings. So false with OnMusic at 1 means that the music was switched on.
    const auto optionsFromOff = [](CBackgroundMusic& m) { m.OnOptionsConfirmed(false); };
    const auto optionsFromOn = [](CBackgroundMusic& m) { m.OnOptionsConfirmed(true); };
    // While muted, the window's moments leave a playing piece alone, but the sound toggle stops
    // it, since it acts on the change of the setting itself. Confirmed Options compare the old
    // setting with the new one and do nothing when they are equal or when muted.
    const std::vector<MomentCase> cases = {
        {"a new game restarts it", true, 1, 0, restart, After::Reopened},
        {"minimising stops it", true, 1, 0, minimise, After::Stopped},
        {"minimising while muted leaves it", true, 1, 1, minimise, After::Untouched},
        {"minimising with music off leaves it", true, 0, 0, minimise, After::Untouched},
        {"the boss key stops it", true, 1, 0, bossKey, After::Stopped},
        {"the boss key while muted leaves it", true, 1, 1, bossKey, After::Untouched},
        {"restoring starts it", false, 1, 0, restore, After::Reopened},
        {"restoring restarts a playing piece", true, 1, 0, restore, After::Reopened},
        {"restoring while muted leaves it", true, 1, 1, restore, After::Untouched},
        {"a tray click starts it", false, 1, 0, trayClick, After::Reopened},
        {"a tray click while muted leaves it", true, 1, 1, trayClick, After::Untouched},
        {"muting with the toggle stops it", true, 1, 1, toggle, After::Stopped},
        {"unmuting with the toggle starts it", false, 1, 0, toggle, After::Reopened},
        {"the toggle with music off stops it", true, 0, 0, toggle, After::Stopped},
        {"confirmed Options that switch music on start it", false, 1, 0, optionsFromOff, After::Reopened},
        {"confirmed Options that switch music off stop it", true, 0, 0, optionsFromOn, After::Stopped},
        {"confirmed Options that leave music on leave it", true, 1, 0, optionsFromOn, After::Untouched},
        {"confirmed Options that switch music off while muted leave it", true, 0, 1, optionsFromOn, After::Untouched},
    };
    for (const MomentCase& row : cases) {
        SCOPED_TRACE(row.name);
        Music.CloseMusic();
        // The piece has to be started with the music on and unmuted, whatever the row before left,
        // as PlayMusic would refuse otherwise. The row's own settings come after the start.
        Options.OnMusic = 1;
        Options.Mute = 0;
        Options.BackgroundMusic = Midi;
        if (row.playing) {
            ASSERT_TRUE(Music.OpenMusic(Midi) && Music.PlayMusic());
            ASSERT_TRUE(SoundsSoon());
        }
        // Changed after the start, so a reopened piece shows by its length that the path was read
        // again.
        Options.BackgroundMusic = LongWave;
        Options.OnMusic = row.onMusic;
        Options.Mute = row.mute;

        row.moment(Music);
        // Checked at once, without handling events: if the short piece's end were handled first,
        // it would open the new path and Untouched would look like Reopened.
        EXPECT_EQ(Observed(), row.after);
        EXPECT_EQ(Music.MusicPlaying(), row.after != After::Stopped);
    }
}

} // namespace
