#include "sound/CBackgroundMusic.h"

#include "settings/CGameOptions.h"
#include "sound/AudioDevice.h"

#include "framework/BoundedRead.h"

#include <QFileInfo>
#include <QMetaObject>

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <optional>

namespace {

// The type the file's extension names, as the mixer guesses it from a
// path; anything else is told by its first bytes.
Mix_MusicType TypeByExtension(const QString& path)
{
    static const std::array<std::pair<const char*, Mix_MusicType>, 11> kTypes{{
        {"wav", MUS_WAV}, {"mid", MUS_MID}, {"midi", MUS_MID}, {"kar", MUS_MID}, {"ogg", MUS_OGG},
        {"opus", MUS_OPUS}, {"flac", MUS_FLAC}, {"mpg", MUS_MP3}, {"mpeg", MUS_MP3}, {"mp3", MUS_MP3},
        {"mad", MUS_MP3},
    }};
    const QString extension = QFileInfo(path).suffix();
    for (const auto& [name, type] : kTypes)
        if (extension.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return type;
    return MUS_NONE;
}

// A piece that ends sooner than this never really played: the decoder gave
// up on the file (a damaged MIDI file "plays" for a few milliseconds). It
// counts as a failed start, so it isn't looped.
constexpr std::chrono::milliseconds kShortestPiece{250};

// The mixer has a single music stream. Every start gets a new number, so
// the end of an earlier piece, reported late, is recognised as stale.
std::atomic<unsigned> StreamPiece{0};
// The player whose piece the stream plays; cleared when it is destroyed.
std::atomic<CBackgroundMusic*> StreamOwner{nullptr};

} // namespace

struct CBackgroundMusic::Device
{
    explicit Device(const QString& path) : Path(path) {}
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    // Stops the piece first if it plays, without reporting an end. It waits
    // for the mixer, so no end report is still on its way to a closed piece.
    ~Device()
    {
        if (!Music)
            return;
        Mix_FreeMusic(Music);
        ReleaseAudio();
    }

    // Reads the whole file (the decoder then never touches the path, which
    // may have become a FIFO since it was checked) and decodes it.
    bool Decode()
    {
        if (Music)
            return true;
        std::optional<QByteArray> bytes = ReadWholeFile(Path, kMaxMusicFileSize);
        if (!bytes || !WakeAudio())
            return false;
        Bytes = std::move(*bytes);
        SDL_RWops* source = SDL_RWFromConstMem(Bytes.constData(), static_cast<int>(Bytes.size()));
        Music = Mix_LoadMUSType_RW(source, TypeByExtension(Path), SDL_TRUE);
        if (Music)
            HoldAudio();
        return Music != nullptr;
    }

    // Runs on the audio thread when a piece ends; the player hears of it
    // through its own event queue.
    static void SDLCALL PieceFinished()
    {
        CBackgroundMusic* owner = StreamOwner.load();
        if (!owner)
            return;
        const unsigned piece = StreamPiece.load();
        const Clock::time_point ended = Clock::now();
        QMetaObject::invokeMethod(
            owner, [owner, piece, ended] { owner->OnPieceEnded(piece, ended); }, Qt::QueuedConnection);
    }

    const QString Path;
    QByteArray Bytes;  // the decoder reads from here while the piece lives
    Mix_Music* Music = nullptr;
};

CBackgroundMusic::CBackgroundMusic(const CGameOptions& options, QObject* parent)
    : QObject(parent), Options(options)
{
    Mix_HookMusicFinished(&Device::PieceFinished);
}

CBackgroundMusic::~CBackgroundMusic()
{
    CBackgroundMusic* self = this;
    StreamOwner.compare_exchange_strong(self, nullptr);
    CloseMusic();
}

bool CBackgroundMusic::OpenMusic(const QString& path)
{
    CloseMusic();
    if (!AudioIsOpen())
        return false;
    // Decoding a piece that won't play now is left to PlayMusic.
    if (!IsReadableFile(path, kMaxMusicFileSize))
        return false;
    auto device = std::make_unique<Device>(path);
    if (MusicEnabled() && !device->Decode())
        return false;
    Open = std::move(device);
    return true;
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
}

bool CBackgroundMusic::StartPiece()
{
    StreamOwner = this;
    Piece = ++StreamPiece;
    Started = Clock::now();
    return Open->Decode() && Mix_PlayMusic(Open->Music, 1) == 0;
}

void CBackgroundMusic::OnPieceEnded(unsigned piece, Clock::time_point ended)
{
    if (!Playing || piece != Piece)
        return;  // closed or replaced since that piece ended
    emit PieceEnded();
    if (ended - Started < kShortestPiece) {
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
