#include "sound/CBackgroundMusic.h"

#include "settings/CGameOptions.h"
#include "sound/AudioDevice.h"
#include "sound/MidiPieceLength.h"

#include <QFile>
#include <QMetaObject>

#include <SDL_mixer.h>

#include <chrono>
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
    int Rate = 0;
    int FrameBytes = 0;
};

// Never destroyed: the audio thread may still mix while the process exits.
Stream& TheStream()
{
    static Stream* stream = new Stream;
    return *stream;
}

} // namespace

struct CBackgroundMusic::Device
{
    Device(Mix_Music* music, const QString& path, std::optional<std::chrono::microseconds> length)
        : Music(music), Path(path), Length(length)
    {}

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    // Stops the piece first if it plays, without reporting an end. It waits
    // for the mixer, so no end report is still on its way to a closed piece.
    ~Device() { Mix_FreeMusic(Music); }

    // Counts what the mixer plays, for every format, on its mixed output;
    // set up once, with the device open.
    static void CountPlayedFrames()
    {
        static bool counting = false;
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        if (counting || !Mix_QuerySpec(&rate, &format, &channels))
            return;
        {
            Stream& stream = TheStream();
            std::lock_guard lock(stream.Lock);
            stream.Rate = rate;
            stream.FrameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
        }
        // Outside the stream's lock: the audio thread takes the mixer's first.
        counting = Mix_RegisterEffect(MIX_CHANNEL_POST, &Device::FramesMixed, nullptr, nullptr) != 0;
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
        if (!stream.EndingReported &&
            stream.FramesPlayed >= stream.FramesInPiece - kPrepareAheadMs * stream.Rate / 1000)
            ReportEnding(stream);
        if (stream.FramesPlayed >= stream.FramesInPiece)
            ReportEnd(stream);
    }

    // Runs on the audio thread when the decoder has run out.
    static void SDLCALL PieceFinished()
    {
        Stream& stream = TheStream();
        std::lock_guard lock(stream.Lock);
        if (!stream.EndReported)
            ReportEnd(stream);
    }

    // With the stream locked; the player hears of the end through its own
    // event queue.
    static void ReportEnd(Stream& stream)
    {
        stream.EndReported = true;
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
        QMetaObject::invokeMethod(owner, [owner, piece] { owner->OnPieceEnding(piece); }, Qt::QueuedConnection);
    }

    Mix_Music* const Music;
    const QString Path;
    const std::optional<std::chrono::microseconds> Length;
};

CBackgroundMusic::CBackgroundMusic(const CGameOptions& options, QObject* parent)
    : QObject(parent), Options(options)
{
    Mix_HookMusicFinished(&Device::PieceFinished);
}

CBackgroundMusic::~CBackgroundMusic()
{
    {
        Stream& stream = TheStream();
        std::lock_guard lock(stream.Lock);
        if (stream.Owner == this)
            stream.Owner = nullptr;
    }
    CloseMusic();
}

std::unique_ptr<CBackgroundMusic::Device> CBackgroundMusic::LoadDevice(const QString& path)
{
    if (!AudioIsOpen())
        return nullptr;
    Mix_Music* music = Mix_LoadMUS(QFile::encodeName(path).constData());
    if (!music)
        return nullptr;
    Device::CountPlayedFrames();
    // The synthesiser rings on for seconds after the last event; the piece
    // itself ends there.
    const bool midi = Mix_GetMusicType(music) == MUS_MID;
    return std::make_unique<Device>(music, path, midi ? ReadMidiPieceLength(path) : std::nullopt);
}

bool CBackgroundMusic::OpenMusic(const QString& path)
{
    // The file is read while the old piece still sounds, so at the end of a
    // piece its last note rings through the load instead of silence.
    std::unique_ptr<Device> device = Next && Next->Path == path ? std::move(Next) : LoadDevice(path);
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
    {
        Stream& stream = TheStream();
        std::lock_guard lock(stream.Lock);
        stream.Owner = this;
        Piece = ++stream.Piece;
        stream.FramesPlayed = 0;
        stream.FramesInPiece = Open->Length ? Open->Length->count() * stream.Rate / 1000000 : -1;
        stream.EndReported = false;
        stream.EndingReported = false;
    }
    return Mix_PlayMusic(Open->Music, 1) == 0;
}

void CBackgroundMusic::OnPieceEnding(unsigned piece)
{
    if (Playing && piece == Piece)
        Next = LoadDevice(Options.BackgroundMusic);
}

void CBackgroundMusic::OnPieceEnded(unsigned piece, long long playedMs)
{
    if (!Playing || piece != Piece)
        return;  // closed or replaced since that piece ended
    emit PieceEnded();
    if (playedMs < kShortestPieceMs) {
        Playing = false;
        return;
    }
    Restart();
}
bool CBackgroundMusic::MusicEnabled() const
{
    return Options.OnMusic && !Options.Mute;
}

void CBackgroundMusic::Restart()
{
    if (OpenMusic(Options.BackgroundMusic))
        PlayMusic();
}

void CBackgroundMusic::OpenAndPlay()
{
    OpenMusic(Options.BackgroundMusic);
    PlayMusic();
}

void CBackgroundMusic::OnSoundToggled()
{
    if (Options.OnMusic)
        Restart();
    else
        CloseMusic();
}

void CBackgroundMusic::OnOptionsConfirmed(bool onMusicBefore)
{
    const bool onMusic = Options.OnMusic != 0;
    if (Options.Mute || onMusic == onMusicBefore)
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
