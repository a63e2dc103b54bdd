// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CBackgroundMusic.h"

#include "sound/CAudio.h"
#include "sound/CMusicPiece_p.h"
#include "sound/CMusicStream_p.h"

#include "framework/BoundedRead.h"

#include <QMetaObject>

#include <mutex>

namespace {

// A piece that ends sooner than this never really played: the decoder gave
// up on the file (a damaged MIDI file "plays" for a few milliseconds). It
// counts as a failed start, so it isn't looped.
constexpr long long kShortestPieceMs = 250;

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

CBackgroundMusic::CBackgroundMusic(CAudio& audio, const MusicSettings& settings, QObject* parent)
    : QObject(parent), Audio(audio), Settings(settings), Mailbox(std::make_shared<RenderMailbox>())
{
    Mailbox->Owner = this;
    connect(&Audio.MusicStream(), &CMusicStream::PieceEnded, this, &CBackgroundMusic::OnPieceEnded);
    connect(&Audio.MusicStream(), &CMusicStream::PieceEnding, this, &CBackgroundMusic::OnPieceEnding);
}

CBackgroundMusic::~CBackgroundMusic()
{
    {
        std::lock_guard lock(Mailbox->Lock);
        Mailbox->Owner = nullptr;
    }
    CloseMusic();
}

std::unique_ptr<CMusicPiece> CBackgroundMusic::LoadPiece(const QString& path, bool decode)
{
    // A failed device is tried again by decoding, not by a mere check.
    if (!IsReadableFile(path, kMaxMusicFileSize) || (!decode && !Audio.IsOpen()))
        return nullptr;
    auto piece = std::make_unique<CMusicPiece>(Audio, path);
    if (decode && !Decode(*piece))
        return nullptr;
    return piece;
}

bool CBackgroundMusic::Decode(CMusicPiece& piece)
{
    const unsigned render = ++Renders;
    if (!piece.Decode(render, [mailbox = Mailbox, render](std::optional<QByteArray> wave) {
            mailbox->Deliver(render, std::move(wave));
        }))
        return false;
    ++DecodeCount;
    return true;
}

void CBackgroundMusic::OnRendered(unsigned render, std::optional<QByteArray> wave)
{
    for (std::unique_ptr<CMusicPiece>* slot : {&Open, &Next}) {
        CMusicPiece* piece = slot->get();
        if (!piece || !piece->Rendering() || piece->Render() != render)
            continue;
        const bool open = slot == &Open;
        if (!piece->TakeSamples(std::move(wave))) {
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
    // Kept decoded only for a piece about to play: a decoded piece holds the
    // device awake, and muted or off the music's device rests.
    if (MusicEnabled() && OpenIsCurrent(path)) {
        Playing = false;
        Next.reset();
        Open->Halt();
        return true;
    }
    // The file is read while the old piece still sounds, so at the end of a
    // piece its last note (or, made into samples, its next pass) sounds
    // through the load instead of silence.
    // A piece that won't play now is only checked; PlayMusic decodes it.
    std::unique_ptr<CMusicPiece> piece =
        Next && Next->Path() == path ? std::move(Next) : LoadPiece(path, MusicEnabled());
    CloseMusic();
    Open = std::move(piece);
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
    if (!Open->Decoded() && !Open->Rendering() && !Decode(*Open))
        return false;
    if (Open->Rendering())
        return true; // it starts when its samples are ready
    return Open->Play();
}

void CBackgroundMusic::OnPieceEnding(unsigned piece)
{
    if (Playing && Open && piece == Open->Number() && !OpenIsCurrent(Settings.BackgroundMusic))
        Next = LoadPiece(Settings.BackgroundMusic, true);
}

void CBackgroundMusic::OnPieceEnded(unsigned piece, long long playedMs)
{
    if (!Playing || !Open || piece != Open->Number())
        return; // closed or replaced since that piece ended
    emit PieceEnded();
    if (playedMs < kShortestPieceMs) {
        Playing = false;
        Open->Halt();
        return;
    }
    // A piece that loops by itself is already in its next pass; only a
    // changed path or file starts another.
    if (Open->LoopsItself() && OpenIsCurrent(Settings.BackgroundMusic))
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
