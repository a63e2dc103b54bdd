// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CMusicStream_p.h"

#include <SDL_mixer.h>

namespace {

// `count` units at `perSecond` a second, in units of 1/`part` of a second,
// without overflow for any length a piece can have.
long long Scaled(long long count, long long perSecond, long long part)
{
    return count / perSecond * part + count % perSecond * part / perSecond;
}

} // namespace

void CMusicStream::Attach()
{
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels))
        return;
    {
        std::lock_guard lock(Lock);
        Rate = rate;
        FrameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    }
    // Outside the lock: the device's thread takes the mixer's first.
    Mix_RegisterEffect(MIX_CHANNEL_POST, &CMusicStream::FramesMixed, nullptr, this);
}

void CMusicStream::Follow(unsigned piece, std::optional<std::chrono::microseconds> length, bool loopsItself)
{
    std::lock_guard lock(Lock);
    Piece = piece;
    Following = true;
    EndingReported = false;
    LoopsItself = loopsItself;
    FramesPlayed = 0;
    FramesInPiece = length && Rate > 0 ? Scaled(length->count(), 1000000, Rate) : -1;
}

void CMusicStream::Forget(unsigned piece)
{
    std::lock_guard lock(Lock);
    if (Piece == piece)
        Following = false;
}

void CMusicStream::FramesMixed(int, void*, int bytes, void* stream)
{
    static_cast<CMusicStream*>(stream)->Mixed(bytes);
}

// The mixer has played `bytes` more, or halted the piece whose decoder ran
// out (it did so just before this call, in the same mix).
void CMusicStream::Mixed(int bytes)
{
    std::lock_guard lock(Lock);
    if (!Following || FrameBytes == 0)
        return;
    if (!Mix_PlayingMusic()) {
        ReportEnd();
        Following = false;
        return;
    }
    FramesPlayed += bytes / FrameBytes;
    if (FramesInPiece < 0)
        return;
    if (!EndingReported && FramesPlayed >= FramesInPiece - Scaled(kPrepareAheadMs, 1000, Rate)) {
        EndingReported = true;
        emit PieceEnding(Piece);
    }
    if (FramesPlayed < FramesInPiece)
        return;
    ReportEnd();
    if (!LoopsItself) {
        Following = false;
        return;
    }
    FramesPlayed -= FramesInPiece;
    EndingReported = false;
}

void CMusicStream::ReportEnd()
{
    emit PieceEnded(Piece, Scaled(FramesPlayed, Rate, 1000));
}
