#include "sound/CBackgroundMusic.h"

#include "settings/CGameOptions.h"
#include "sound/AudioDevice.h"

#include <QFile>
#include <QMetaObject>

#include <SDL_mixer.h>

#include <atomic>

namespace {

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
    explicit Device(Mix_Music* music) : Music(music) {}
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    // Stops the piece first if it plays, without reporting an end. It waits
    // for the mixer, so no end report is still on its way to a closed piece.
    ~Device() { Mix_FreeMusic(Music); }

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

    Mix_Music* const Music;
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
    Mix_Music* music = Mix_LoadMUS(QFile::encodeName(path).constData());
    if (!music)
        return false;
    Open = std::make_unique<Device>(music);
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
    return Mix_PlayMusic(Open->Music, 1) == 0;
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
