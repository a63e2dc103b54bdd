// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CMusicPiece_p.h"

#include "sound/CAudio.h"
#include "sound/CBackgroundMusic.h"
#include "sound/CMusicStream_p.h"
#include "sound/CRestingDevice_p.h"
#include "sound/MidiPieceLength.h"
#include "sound/RenderedMidi.h"
#include "sound/SoundFontThreads_p.h"
#include "sound/SynthesiserMessages.h"

#include "framework/BoundedRead.h"

#include <QFileInfo>
#include <QThreadPool>

#include <array>
#include <mutex>

namespace {

// The type the file's extension names, as the mixer guesses it from a
// path; anything else is told by its first bytes.
Mix_MusicType TypeByExtension(const QString& path)
{
    static const std::array<std::pair<const char*, Mix_MusicType>, 11> kTypes{{
        {"wav", MUS_WAV},
        {"mid", MUS_MID},
        {"midi", MUS_MID},
        {"kar", MUS_MID},
        {"ogg", MUS_OGG},
        {"opus", MUS_OPUS},
        {"flac", MUS_FLAC},
        {"mpg", MUS_MP3},
        {"mpeg", MUS_MP3},
        {"mp3", MUS_MP3},
        {"mad", MUS_MP3},
    }};
    const QString extension = QFileInfo(path).suffix();
    for (const auto& [name, type] : kTypes)
        if (extension.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return type;
    return MUS_NONE;
}

std::pair<qint64, QDateTime> FileStamp(const QString& path)
{
    const QFileInfo info(path);
    return {info.size(), info.lastModified()};
}

} // namespace

CMusicPiece::CMusicPiece(CAudio& audio, const QString& path) : Audio(audio), ThePath(path) {}

CMusicPiece::~CMusicPiece()
{
    if (RenderCancelled)
        *RenderCancelled = true;
    if (!Music)
        return;
    Audio.MusicStream().Forget(Started);
    // Halts it if it is the one playing.
    Mix_FreeMusic(Music);
    Audio.MusicDevice().Release();
}

// The decoder then never touches the path, which may have become a FIFO
// since it was checked.
bool CMusicPiece::Read()
{
    Stamp = FileStamp(ThePath);
    std::optional<QByteArray> bytes = ReadWholeFile(ThePath, CBackgroundMusic::kMaxMusicFileSize);
    if (!bytes || !Audio.MusicDevice().Wake())
        return false;
    Bytes = std::move(*bytes);
    return true;
}

bool CMusicPiece::Decode(unsigned render, std::function<void(std::optional<QByteArray>)> rendered)
{
    if (!Read())
        return false;
    // Neither made into samples nor played by the mixer: the synthesiser
    // would take unbounded time and memory.
    if (const QString refusal = MidiPieceRefusal(Bytes); !refusal.isEmpty()) {
        qCWarning(lcSynthesiser, "%s: %s", qUtf8Printable(ThePath), qUtf8Printable(refusal));
        return false;
    }
    return StartRender(render, std::move(rendered)) || Load(TypeByExtension(ThePath));
}

// False when the file is to be decoded as it is.
bool CMusicPiece::StartRender(unsigned render, std::function<void(std::optional<QByteArray>)> rendered)
{
    const Mix_MusicType type = TypeByExtension(ThePath);
    if (type != MUS_MID && type != MUS_NONE)
        return false;
    const std::optional<std::chrono::microseconds> length = MidiPieceLength(Bytes);
    const QString soundFont = Audio.GeneralMidiSoundFont();
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!length || *length > kLongestRenderedMidi || soundFont.isEmpty() || !Mix_QuerySpec(&rate, &format, &channels))
        return false;
    RenderNumber = render;
    RenderedLength = *length;
    RenderCancelled = std::make_shared<std::atomic<bool>>(false);
    // The worker owns copies of all it reads, so closing the music never
    // waits for it: the flag stops it within a few milliseconds.
    QThreadPool::globalInstance()->start([midi = Bytes, length = *length, soundFont, rate, cancelled = RenderCancelled,
                                          oneAtATime = Audio.RenderLock(), rendered = std::move(rendered)] {
        std::optional<QByteArray> wave;
        {
            // A render given up meanwhile ends at once.
            std::lock_guard lock(*oneAtATime);
            LoadSoundFontsOnOneThread();
            wave = RenderMidiAsWave(midi, length, soundFont, rate, cancelled.get());
        }
        rendered(std::move(wave));
    });
    return true;
}

bool CMusicPiece::TakeSamples(std::optional<QByteArray> wave)
{
    RenderCancelled.reset();
    if (!Audio.MusicDevice().Wake())
        return false;
    if (!wave)
        return Load(TypeByExtension(ThePath));
    Bytes = std::move(*wave);
    Length = RenderedLength;
    Loops = true;
    return Load(MUS_WAV);
}

bool CMusicPiece::Load(Mix_MusicType type)
{
    SDL_RWops* source = SDL_RWFromConstMem(Bytes.constData(), static_cast<int>(Bytes.size()));
    Music = Mix_LoadMUSType_RW(source, type, SDL_TRUE);
    if (!Music) {
        Audio.ReportFailure("a music file did not decode",
                            QStringLiteral("%1: %2").arg(ThePath, QString::fromUtf8(Mix_GetError())));
        return false;
    }
    Audio.MusicDevice().Hold();
    // The synthesiser rings on for seconds after the last event; the piece
    // itself ends there.
    if (Mix_GetMusicType(Music) == MUS_MID)
        Length = MidiPieceLength(Bytes);
    return true;
}

bool CMusicPiece::Play()
{
    if (!Music)
        return false;
    if (Mix_PlayMusic(Music, Loops ? -1 : 1) != 0)
        return false;
    // Followed only once it plays: an end the mixer reaches meanwhile is
    // reported at its next mix.
    Started = Audio.MusicStream().NewPiece();
    Audio.MusicStream().Follow(Started, Length, Loops);
    return true;
}

void CMusicPiece::Halt()
{
    Audio.MusicStream().Forget(Started);
    Mix_HaltMusic();
}

bool CMusicPiece::IsCurrent(const QString& path) const
{
    return (Music || Rendering()) && path == ThePath && IsReadableFile(path, CBackgroundMusic::kMaxMusicFileSize)
           && FileStamp(path) == Stamp;
}
