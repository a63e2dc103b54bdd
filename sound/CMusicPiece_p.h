// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class CAudio;

// One music file on the user-interface side: checked, then read whole and
// decoded by the mixer (or, for a MIDI piece of known length up to
// kLongestRenderedMidi, made into samples on a worker first), and played on
// the mixer's device, which it holds while it is decoded.
class CMusicPiece
{
public:
    // A file that was only checked: it is read and decoded when it is about
    // to play.
    CMusicPiece(CAudio& audio, const QString& path);
    // Stops the piece first if it plays, without reporting an end; the
    // mixer is waited for, so nothing of it is read any more.
    ~CMusicPiece();
    CMusicPiece(const CMusicPiece&) = delete;
    CMusicPiece& operator=(const CMusicPiece&) = delete;

    // Reads the whole file and decodes it, or starts making the samples of a
    // MIDI file as render number `render` on a worker, which hands them to
    // `rendered` (on the worker; none when the render failed). False when
    // it can't be played.
    bool Decode(unsigned render, std::function<void(std::optional<QByteArray>)> rendered);
    // The samples of the render came (none when it failed: the MIDI file is
    // then decoded as it is); false when nothing can be played.
    bool TakeSamples(std::optional<QByteArray> wave);
    // Plays it from its beginning; its end is reported as Number().
    bool Play();
    // Stops the music playing, this piece, without reporting an end.
    void Halt();

    const QString& Path() const { return ThePath; }
    bool Decoded() const { return Music != nullptr; }
    // Its samples are being made; Render() is their number.
    bool Rendering() const { return RenderCancelled != nullptr; }
    unsigned Render() const { return RenderNumber; }
    // Samples made of a MIDI piece end at its last event, so the mixer loops
    // them without a gap whatever its buffer; each pass is still reported.
    bool LoopsItself() const { return Loops; }
    // The number of its last start; 0 before one.
    unsigned Number() const { return Started; }
    // Decoded (or being made into samples) from `path`, and the file still
    // the one that was read.
    bool IsCurrent(const QString& path) const;

private:
    bool Read();
    bool StartRender(unsigned render, std::function<void(std::optional<QByteArray>)> rendered);
    // Decodes Bytes as `type` (MUS_NONE: told by its first bytes).
    bool Load(Mix_MusicType type);

    CAudio& Audio;
    const QString ThePath;
    // The file's size and time of change, which a rewrite changes.
    std::pair<qint64, QDateTime> Stamp;
    // The decoder reads from here while the piece lives.
    QByteArray Bytes;
    Mix_Music* Music = nullptr;
    std::optional<std::chrono::microseconds> Length;
    unsigned RenderNumber = 0;
    std::chrono::microseconds RenderedLength{0};
    // Stops the render under way; none once its samples came.
    std::shared_ptr<std::atomic<bool>> RenderCancelled;
    bool Loops = false;
    unsigned Started = 0;
};
