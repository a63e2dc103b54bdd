// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CBackgroundMusic.h"

#include "sound/AudioDevice.h"
#include "sound/CRestingDevice.h"
#include "sound/MidiPieceLength.h"
#include "sound/RenderedMidi.h"
#include "sound/SynthesiserMessages.h"

#include "framework/BoundedRead.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMetaObject>
#include <QThreadPool>

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// A piece that ends sooner than this never really played: the decoder gave
// up on the file (a damaged MIDI file "plays" for a few milliseconds). It
// counts as a failed start, so it isn't looped.
constexpr long long kShortestPieceMs = 250;
// Opening a MIDI file builds a synthesiser and takes tens of milliseconds,
// more on a busy machine; the next pass is opened this long before the end.
constexpr long long kPrepareAheadMs = 300;

// The mixer's single music stream, as the audio thread sees it. Every start
// gets a new number, so the end of an earlier piece, reported late, is
// recognised as stale.
struct Stream
{
    std::mutex Lock;
    // The player whose piece the stream plays; cleared when it is destroyed.
    CBackgroundMusic* Owner = nullptr;
    unsigned Piece = 0;
    long long FramesPlayed = 0;
    // The piece's own length in frames; negative when only the decoder
    // knows where it ends.
    long long FramesInPiece = -1;
    bool EndReported = true;
    bool EndingReported = true;
    // The mixer plays the piece again at its end by itself, from the sample
    // after its last: each pass is still reported.
    bool LoopsItself = false;
    int Rate = 0;
    int FrameBytes = 0;
};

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

// Never destroyed: the audio thread may still mix while the process exits.
Stream& TheStream()
{
    static Stream* stream = new Stream;
    return *stream;
}

} // namespace

struct CBackgroundMusic::RenderMailbox
{
    // On the worker: the player hears of the samples through its own event
    // queue, unless it has been destroyed.
    void Deliver(unsigned render, std::optional<QByteArray> wave)
    {
        std::lock_guard lock(Lock);
        if (CBackgroundMusic* owner = Owner)
            QMetaObject::invokeMethod(
                owner, [owner, render, wave = std::move(wave)] { owner->OnRendered(render, wave); },
                Qt::QueuedConnection);
    }

    std::mutex Lock;
    // Cleared when the player is destroyed.
    CBackgroundMusic* Owner = nullptr;
};

struct CBackgroundMusic::Device
{
    // A file that was only checked: it is read and decoded when it is about
    // to play.
    explicit Device(const QString& path) : Path(path) {}

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    // Stops the piece first if it plays, without reporting an end. It waits
    // for the mixer, so no end report is still on its way to a closed piece.
    ~Device()
    {
        if (RenderCancelled)
            *RenderCancelled = true;
        if (!Music)
            return;
        Mix_FreeMusic(Music);
        MusicDevice().Release();
    }

    // Reads the whole file: the decoder then never touches the path, which
    // may have become a FIFO since it was checked.
    bool Read()
    {
        Stamp = FileStamp(Path);
        std::optional<QByteArray> bytes = ReadWholeFile(Path, kMaxMusicFileSize);
        if (!bytes || !MusicDevice().Wake())
            return false;
        Bytes = std::move(*bytes);
        return true;
    }

    // Starts making the samples of a MIDI file of known length on a worker,
    // which hands them to `mailbox` as render number `render`; false when
    // the file is to be decoded as it is.
    bool StartRender(const std::shared_ptr<RenderMailbox>& mailbox, unsigned render)
    {
        const Mix_MusicType type = TypeByExtension(Path);
        if (type != MUS_MID && type != MUS_NONE)
            return false;
        const std::optional<std::chrono::microseconds> length = MidiPieceLength(Bytes);
        const QString soundFont = GeneralMidiSoundFont();
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        if (!length || *length > kLongestRenderedMidi || soundFont.isEmpty()
            || !Mix_QuerySpec(&rate, &format, &channels))
            return false;
        Render = render;
        RenderedLength = *length;
        RenderCancelled = std::make_shared<std::atomic<bool>>(false);
        // The worker owns copies of all it reads, so closing the music never
        // waits for it: the flag stops it within a few milliseconds.
        QThreadPool::globalInstance()->start(
            [midi = Bytes, length = *length, soundFont, rate, cancelled = RenderCancelled, mailbox, render] {
                std::optional<QByteArray> wave;
                {
                    // One at a time: the sound font loader's library keeps
                    // shared tables. A render given up meanwhile ends at once.
                    static std::mutex renderOneAtATime;
                    std::lock_guard lock(renderOneAtATime);
                    LoadSoundFontsOnOneThread();
                    wave = RenderMidiAsWave(midi, length, soundFont, rate, cancelled.get());
                }
                mailbox->Deliver(render, std::move(wave));
            });
        return true;
    }

    // The samples of the render came (empty when it failed: the MIDI file
    // is then decoded as it is); false when nothing can be played.
    bool TakeSamples(std::optional<QByteArray> wave)
    {
        RenderCancelled.reset();
        if (!MusicDevice().Wake())
            return false;
        if (!wave)
            return Load(TypeByExtension(Path));
        Bytes = std::move(*wave);
        Length = RenderedLength;
        LoopsItself = true;
        return Load(MUS_WAV);
    }

    // Decodes Bytes as `type` (MUS_NONE: told by its first bytes).
    bool Load(Mix_MusicType type)
    {
        SDL_RWops* source = SDL_RWFromConstMem(Bytes.constData(), static_cast<int>(Bytes.size()));
        Music = Mix_LoadMUSType_RW(source, type, SDL_TRUE);
        if (!Music)
            return false;
        MusicDevice().Hold();
        CountPlayedFrames();
        // The synthesiser rings on for seconds after the last event; the
        // piece itself ends there.
        if (Mix_GetMusicType(Music) == MUS_MID)
            Length = MidiPieceLength(Bytes);
        return true;
    }

    bool Rendering() const { return RenderCancelled != nullptr; }

    // Counts what the mixer plays, for every format, on its mixed output;
    // set up once each time the device opens (closing it drops the count).
    static void CountPlayedFrames()
    {
        static int countingOpening = 0;
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        if (countingOpening == MixerOpenings() || !Mix_QuerySpec(&rate, &format, &channels))
            return;
        {
            Stream& stream = TheStream();
            std::lock_guard lock(stream.Lock);
            stream.Rate = rate;
            stream.FrameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
        }
        // Outside the stream's lock: the audio thread takes the mixer's first.
        if (Mix_RegisterEffect(MIX_CHANNEL_POST, &Device::FramesMixed, nullptr, nullptr) != 0)
            countingOpening = MixerOpenings();
    }

    // Runs on the audio thread after every mix: the piece has ended once its
    // own length has been played.
    static void SDLCALL FramesMixed(int, void*, int bytes, void*)
    {
        Stream& stream = TheStream();
        std::lock_guard lock(stream.Lock);
        if (stream.EndReported || stream.FrameBytes == 0)
            return;
        stream.FramesPlayed += bytes / stream.FrameBytes;
        if (stream.FramesInPiece < 0)
            return;
        if (!stream.EndingReported
            && stream.FramesPlayed >= stream.FramesInPiece - kPrepareAheadMs * stream.Rate / 1000)
            ReportEnding(stream);
        if (stream.FramesPlayed < stream.FramesInPiece)
            return;
        ReportEnd(stream);
        if (!stream.LoopsItself) {
            stream.EndReported = true;
            return;
        }
        stream.FramesPlayed -= stream.FramesInPiece;
        stream.EndingReported = false;
    }

    // Runs on the audio thread when the decoder has run out.
    static void SDLCALL PieceFinished()
    {
        Stream& stream = TheStream();
        std::lock_guard lock(stream.Lock);
        if (stream.EndReported)
            return;
        ReportEnd(stream);
        stream.EndReported = true;
    }

    // With the stream locked; the player hears of the end through its own
    // event queue.
    static void ReportEnd(Stream& stream)
    {
        CBackgroundMusic* owner = stream.Owner;
        if (!owner || stream.Rate == 0)
            return;
        const unsigned piece = stream.Piece;
        const long long playedMs = stream.FramesPlayed * 1000 / stream.Rate;
        QMetaObject::invokeMethod(
            owner, [owner, piece, playedMs] { owner->OnPieceEnded(piece, playedMs); }, Qt::QueuedConnection);
    }

    // With the stream locked.
    static void ReportEnding(Stream& stream)
    {
        stream.EndingReported = true;
        CBackgroundMusic* owner = stream.Owner;
        if (!owner)
            return;
        const unsigned piece = stream.Piece;
        QMetaObject::invokeMethod(
            owner, [owner, piece] { owner->OnPieceEnding(piece); }, Qt::QueuedConnection);
    }

    // The file's size and time of change, which a rewrite changes.
    static std::pair<qint64, QDateTime> FileStamp(const QString& path)
    {
        const QFileInfo info(path);
        return {info.size(), info.lastModified()};
    }

    // Decoded (or being made into samples) from `path`, and the file still
    // the one that was read.
    bool IsCurrent(const QString& path) const
    {
        return (Music || Rendering()) && path == Path && IsReadableFile(path, kMaxMusicFileSize)
               && FileStamp(path) == Stamp;
    }

    const QString Path;
    std::pair<qint64, QDateTime> Stamp;
    QByteArray Bytes; // the decoder reads from here while the piece lives
    Mix_Music* Music = nullptr;
    std::optional<std::chrono::microseconds> Length;
    // The render under way: its number, the piece's own length, and the
    // flag that stops it; none once its samples came.
    unsigned Render = 0;
    std::chrono::microseconds RenderedLength{0};
    // Samples made of a MIDI piece end at its last event, so the mixer loops
    // them without a gap whatever its buffer.
    bool LoopsItself = false;
    std::shared_ptr<std::atomic<bool>> RenderCancelled;
};

CBackgroundMusic::CBackgroundMusic(const MusicSettings& settings, QObject* parent)
    : QObject(parent), Settings(settings), Mailbox(std::make_shared<RenderMailbox>())
{
    Mailbox->Owner = this;
    Mix_HookMusicFinished(&Device::PieceFinished);
}

CBackgroundMusic::~CBackgroundMusic()
{
    {
        std::lock_guard lock(Mailbox->Lock);
        Mailbox->Owner = nullptr;
    }
    {
        Stream& stream = TheStream();
        std::lock_guard lock(stream.Lock);
        if (stream.Owner == this)
            stream.Owner = nullptr;
    }
    CloseMusic();
}

std::unique_ptr<CBackgroundMusic::Device> CBackgroundMusic::LoadDevice(const QString& path, bool decode)
{
    // A failed device is tried again by decoding, not by a mere check.
    if (!IsReadableFile(path, kMaxMusicFileSize) || (!decode && !AudioIsOpen()))
        return nullptr;
    auto device = std::make_unique<Device>(path);
    if (!decode)
        return device;
    if (!Decode(*device))
        return nullptr;
    return device;
}

bool CBackgroundMusic::Decode(Device& device)
{
    if (!device.Read())
        return false;
    // Neither made into samples nor played by the mixer: the synthesiser
    // would take unbounded time and memory.
    if (const QString refusal = MidiPieceRefusal(device.Bytes); !refusal.isEmpty()) {
        qCWarning(lcSynthesiser, "%s: %s", qUtf8Printable(device.Path), qUtf8Printable(refusal));
        return false;
    }
    if (!device.StartRender(Mailbox, ++Renders) && !device.Load(TypeByExtension(device.Path)))
        return false;
    ++DecodeCount;
    return true;
}

void CBackgroundMusic::OnRendered(unsigned render, std::optional<QByteArray> wave)
{
    for (std::unique_ptr<Device>* slot : {&Open, &Next}) {
        Device* device = slot->get();
        if (!device || !device->Rendering() || device->Render != render)
            continue;
        const bool open = slot == &Open;
        if (!device->TakeSamples(std::move(wave))) {
            slot->reset();
            Playing = Playing && !open;
        } else if (open && Playing) {
            Playing = StartPiece();
        }
        return;
    }
}

bool CBackgroundMusic::OpenIsCurrent(const QString& path) const
{
    return Open && Open->IsCurrent(path);
}

bool CBackgroundMusic::OpenMusic(const QString& path)
{
    if (OpenIsCurrent(path)) {
        Playing = false;
        Next.reset();
        Mix_HaltMusic();
        return true;
    }
    // The file is read while the old piece still sounds, so at the end of a
    // piece its last note (or, made into samples, its next pass) sounds
    // through the load instead of silence.
    // A piece that won't play now is only checked; PlayMusic decodes it.
    std::unique_ptr<Device> device = Next && Next->Path == path ? std::move(Next) : LoadDevice(path, MusicEnabled());
    CloseMusic();
    Open = std::move(device);
    return Open != nullptr;
}

bool CBackgroundMusic::PlayMusic()
{
    if (!MusicEnabled())
        return false;
    Playing = Open && StartPiece();
    return Playing;
}

void CBackgroundMusic::CloseMusic()
{
    Playing = false;
    Open.reset();
    Next.reset();
}

bool CBackgroundMusic::StartPiece()
{
    if (!Open->Music && !Open->Rendering() && !Decode(*Open))
        return false;
    if (Open->Rendering())
        return true; // it starts when its samples are ready
    Device::CountPlayedFrames();
    {
        Stream& stream = TheStream();
        std::lock_guard lock(stream.Lock);
        stream.Owner = this;
        Piece = ++stream.Piece;
        stream.FramesPlayed = 0;
        // In whole seconds and the rest, so no product overflows.
        stream.FramesInPiece = Open->Length ? Open->Length->count() / 1000000 * stream.Rate
                                                  + Open->Length->count() % 1000000 * stream.Rate / 1000000
                                            : -1;
        stream.EndReported = false;
        stream.EndingReported = false;
        stream.LoopsItself = Open->LoopsItself;
    }
    return Mix_PlayMusic(Open->Music, Open->LoopsItself ? -1 : 1) == 0;
}

void CBackgroundMusic::OnPieceEnding(unsigned piece)
{
    if (Playing && piece == Piece && !OpenIsCurrent(Settings.BackgroundMusic))
        Next = LoadDevice(Settings.BackgroundMusic, true);
}

void CBackgroundMusic::OnPieceEnded(unsigned piece, long long playedMs)
{
    if (!Playing || piece != Piece)
        return; // closed or replaced since that piece ended
    emit PieceEnded();
    if (playedMs < kShortestPieceMs) {
        Playing = false;
        Mix_HaltMusic();
        return;
    }
    // A piece that loops by itself is already in its next pass; only a
    // changed path or file starts another.
    if (Open && Open->LoopsItself && OpenIsCurrent(Settings.BackgroundMusic))
        return;
    Restart();
}
bool CBackgroundMusic::MusicEnabled() const
{
    return Settings.OnMusic && !Settings.Mute;
}

void CBackgroundMusic::Restart()
{
    if (OpenMusic(Settings.BackgroundMusic))
        PlayMusic();
}

void CBackgroundMusic::OpenAndPlay()
{
    OpenMusic(Settings.BackgroundMusic);
    PlayMusic();
}

void CBackgroundMusic::OnSoundToggled()
{
    if (Settings.OnMusic)
        Restart();
    else
        CloseMusic();
}

void CBackgroundMusic::OnOptionsConfirmed(bool onMusicBefore)
{
    const bool onMusic = Settings.OnMusic != 0;
    if (Settings.Mute || onMusic == onMusicBefore)
        return;
    if (onMusic)
        OpenAndPlay();
    else
        CloseMusic();
}

void CBackgroundMusic::OnWindowMinimised()
{
    if (MusicEnabled())
        CloseMusic();
}

void CBackgroundMusic::OnBossKey()
{
    OnWindowMinimised();
}

void CBackgroundMusic::OnWindowRestored()
{
    if (MusicEnabled())
        OpenAndPlay();
}

void CBackgroundMusic::OnTrayClicked()
{
    OnWindowRestored();
}
