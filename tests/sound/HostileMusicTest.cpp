// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

// Music files and sound fonts made to hurt the synthesiser: none of them
// fills standard error, holds the game, or leaves MIDI music without a font
// while a whole one is there.
#include "sound/CAudio.h"
#include "sound/CBackgroundMusic.h"
#include "sound/CRestingDevice_p.h"
#include "sound/CSoundFontSearch.h"
#include "sound/MidiPieceLength.h"
#include "tests/sound/TestAudioFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

// What the process writes on standard error while it lives goes to a file.
class CStandardErrorCapture
{
public:
    explicit CStandardErrorCapture(const QString& path) : Path(path)
    {
        std::fflush(stderr);
        const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (file >= 0) {
            ::dup2(file, STDERR_FILENO);
            ::close(file);
        }
    }
    CStandardErrorCapture(const CStandardErrorCapture&) = delete;
    CStandardErrorCapture& operator=(const CStandardErrorCapture&) = delete;
    ~CStandardErrorCapture() { Restore(); }

    // Ends the capture; what was written.
    QByteArray Written()
    {
        Restore();
        QFile file(Path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(capture lost)");
    }

private:
    void Restore()
    {
        if (Saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(Saved, STDERR_FILENO);
        ::close(Saved);
        Saved = -1;
    }

    const QString Path;
    int Saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

// A format-0 file of one track at 96 ticks per quarter note.
QByteArray OneTrack(const QByteArray& events)
{
    const QByteArray track = events + ByteString({0x00, 0xFF, 0x2F, 0x00});
    return QByteArray("MThd") + BigEndianBytes(6, 4) + BigEndianBytes(0, 2) + BigEndianBytes(1, 2)
           + BigEndianBytes(96, 2) + "MTrk" + BigEndianBytes(static_cast<uint32_t>(track.size()), 4) + track;
}

// `count` notes, `apart` ticks after each other (0: all at one instant),
// sounding a quarter note after the last.
QByteArray Notes(qint64 count, int apart)
{
    QByteArray events = ByteString({0x00, 0x90, 40, 100});
    for (qint64 i = 1; i < count; ++i)
        events += ByteString({apart, 40 + int(i % 48), 100});
    return OneTrack(events + ByteString({0x60, 40, 0}));
}

// The slowest tempo, then delta times of the longest kind: the piece plays
// for millennia.
QByteArray EndlessTempo()
{
    QByteArray events = ByteString({0x00, 0xFF, 0x51, 0x03, 0xFF, 0xFF, 0xFF, 0x00, 0x90, 60, 100});
    for (int i = 0; i < 100; ++i)
        events += ByteString({0xFF, 0xFF, 0xFF, 0x7F, 60, 100});
    return OneTrack(events);
}

struct HostileCase
{
    const char* name;
    QByteArray file;
    // Whether the music opens it at all; unset where only the mixer's
    // decoder knows.
    std::optional<bool> opens;
};

// The settings the music reads.
struct MusicOptions
{
    int32_t OnMusic = 1;
    int32_t Mute = 0;
    QString BackgroundMusic;
};

TEST(HostileMusicTest, NoPieceFloodsStandardErrorOrHoldsTheSynthesiser)
{
    CAudio audio;
    audio.Open();
    if (audio.GeneralMidiSoundFont().isEmpty())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    ASSERT_TRUE(audio.MusicDevice().Wake());
    const std::vector<HostileCase> cases = {
        {"all notes at one instant", Notes(3000, 0), false},
        {"as many at one instant as are given", Notes(kMostMidiNotesAtOnce, 0), true},
        {"more notes than are given", Notes(kMostMidiNotes + 1, 1), false},
        {"cut inside a note", PianoMidi(40).chopped(6), std::nullopt},
        {"an endless tempo", EndlessTempo(), std::nullopt},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const HostileCase& row : cases) {
        SCOPED_TRACE(row.name);
        const QString path = folder.filePath(QStringLiteral("hostile.mid"));
        ASSERT_TRUE(WriteFile(path, row.file));
        CStandardErrorCapture capture(folder.filePath(QStringLiteral("stderr")));
        {
            MusicOptions options;
            options.BackgroundMusic = path;
            CBackgroundMusic music(audio, {options.OnMusic, options.Mute, options.BackgroundMusic});
            const bool opened = music.OpenMusic(path);
            if (row.opens) {
                EXPECT_EQ(opened, *row.opens);
            }
            if (opened && music.PlayMusic() && row.opens) {
                EXPECT_TRUE(QTest::qWaitFor([] { return Mix_PlayingMusic() != 0; }, 10000)) << "made into samples";
            }
        }
        const QByteArray written = capture.Written();
        EXPECT_LT(written.count('\n'), 3) << written.left(2000).toStdString();
    }
}

TEST(HostileMusicTest, ASpoiltSoundFontIsPassedOverForTheNextOne)
{
    const QString systemFont = CSoundFontSearch::System().Find();
    if (systemFont.isEmpty())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile whole(systemFont);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray font = whole.readAll();
    QByteArray overwritten = font;
    overwritten.replace(overwritten.indexOf("pdta"), 4, "\0\0\0\0");
    const std::vector<std::pair<const char*, QByteArray>> spoilt = {
        {"empty.sf2", QByteArray()},
        {"cut.sf2", font.left(font.size() / 2)},
        {"overwritten.sf2", overwritten},
        {"text.sf2", QByteArray("not a sound font\n")},
    };
    QStringList paths;
    for (const auto& [name, bytes] : spoilt) {
        paths.append(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(WriteFile(paths.back(), bytes));
    }
    CStandardErrorCapture capture(folder.filePath(QStringLiteral("stderr")));
    qputenv("SDL_SOUNDFONTS", QFile::encodeName(paths.join(QLatin1Char(':'))));
    const QString found = CSoundFontSearch::System().Find();
    qunsetenv("SDL_SOUNDFONTS");
    const QByteArray written = capture.Written();
    EXPECT_EQ(found, systemFont) << "the next place of the search";
    EXPECT_LT(written.count('\n'), 3) << written.left(2000).toStdString();
}

} // namespace
