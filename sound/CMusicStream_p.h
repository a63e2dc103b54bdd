// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QObject>

#include <chrono>
#include <mutex>
#include <optional>

// The mixer's one music stream as its device's thread sees it: it counts what
// the mixer plays and reports the end of the piece it follows (and, for a
// piece of known length, the moment shortly before it), through signals that
// reach the user-interface thread queued. Every start has a new number, so
// the end of an earlier piece, reported late, is recognised as stale.
class CMusicStream : public QObject
{
    Q_OBJECT

public:
    // The next pass is opened this long before the end of a piece of known
    // length: opening a MIDI file builds a synthesiser and takes tens of
    // milliseconds, more on a busy machine.
    static constexpr long long kPrepareAheadMs = 300;

    // Follows the mixer just opened: once after each opening of its device.
    void Attach();
    // A number for the piece about to start.
    unsigned NewPiece() { return ++LastPiece; }
    // The mixer has just started `piece`: its end is reported from now on.
    // A piece of known `length` ends once that much has been played (the
    // synthesiser rings on for seconds); one that `loopsItself` is played
    // again by the mixer at once, and each pass is reported.
    void Follow(unsigned piece, std::optional<std::chrono::microseconds> length, bool loopsItself);
    // Nothing more is reported of `piece`: it stops or goes.
    void Forget(unsigned piece);

signals:
    // `piece` has ended after `playedMs` of it.
    void PieceEnded(unsigned piece, long long playedMs);
    // `piece` ends in kPrepareAheadMs.
    void PieceEnding(unsigned piece);

private:
    // A mixing effect, after every mix, `stream` being this.
    static void FramesMixed(int channel, void* buffer, int bytes, void* stream);
    void Mixed(int bytes);
    // With the lock held.
    void ReportEnd();

    unsigned LastPiece = 0;
    std::mutex Lock;
    unsigned Piece = 0;
    bool Following = false;
    bool EndingReported = true;
    bool LoopsItself = false;
    long long FramesPlayed = 0;
    // The piece's own length in frames; negative when only the decoder knows
    // where it ends.
    long long FramesInPiece = -1;
    int Rate = 0;
    int FrameBytes = 0;
};
