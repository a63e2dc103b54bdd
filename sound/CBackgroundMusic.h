// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "sound/MusicSettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class CAudio;
class CMusicPiece;

// The looping background music: a file opened by path and played once from
// its beginning; when a piece ends while the music is meant to play, the
// file is opened anew and played again. A MIDI piece ends when the mixer has
// played its own length (the synthesiser itself lets it ring for seconds);
// other formats end when their decoder runs out. Shortly before a MIDI piece
// ends, a changed path is opened for the next pass, so the next pass starts
// at once (a path changed after that is opened at the end itself); a file
// unchanged since it was decoded is played again without decoding it anew,
// which for MIDI would load the whole sound font again. A MIDI piece of known
// length up to kLongestRenderedMidi is synthesised once into samples when it
// is decoded and played as a WAVE, so the synthesiser doesn't run while it
// plays; the samples end at the piece's last event, and the mixer plays them
// again from the next sample on (each pass is still reported, and a changed
// path or file still takes over at the end of a pass). The samples are made
// on a worker thread, and a piece meant to play starts as soon as they are
// ready (the game never waits for them). The end-of-piece notification
// arrives on the user-interface thread. It plays on `audio`, which outlives it.
class CBackgroundMusic : public QObject
{
    Q_OBJECT

public:
    // Far above any piece of music; a larger file does not open.
    static constexpr qint64 kMaxMusicFileSize = 128 << 20;

    CBackgroundMusic(CAudio& audio, const MusicSettings& settings, QObject* parent = nullptr);
    ~CBackgroundMusic() override;

    // Closes the current file, then opens `path`; false if it can't be
    // played: no regular file (a FIFO or a device is never read), too large,
    // or, while the music is on, not decodable. A file that won't play now is
    // only checked here and decoded by PlayMusic. While the music is on, the
    // open file itself, unchanged on disk since it was decoded, is only
    // stopped and kept.
    bool OpenMusic(const QString& path);
    // Refused while muted or while music is off; otherwise starts the open
    // file from its beginning and sets MusicPlaying on success; a file that
    // does not decode fails here. A MIDI piece still being made into samples
    // counts as started: it sounds once they are ready, or clears
    // MusicPlaying then if they can't be played.
    bool PlayMusic();
    // Clears MusicPlaying, then closes the file.
    void CloseMusic();
    bool MusicPlaying() const { return Playing; }
    // How many times a file has been decoded for this player.
    int Decodes() const { return DecodeCount; }

    // The moments at which the game starts and stops the music.
    // Open, then play if the open succeeded: a new or opened game (whose
    // caller checks OnSound), the toggle, the end of a piece.
    void Restart();
    // The sound toggle, after Mute was inverted.
    void OnSoundToggled();
    // The Options sheet was confirmed; `onMusicBefore` is OnMusic before it.
    void OnOptionsConfirmed(bool onMusicBefore);
    void OnWindowMinimised();
    void OnWindowRestored();
    void OnTrayClicked();
    void OnBossKey();

signals:
    // The piece that was playing has ended (on the user-interface thread),
    // just before the music decides whether to play it again.
    void PieceEnded();

private:
    // `piece` is the number of the piece whose end the mixer reported after
    // playing `playedMs` of it.
    void OnPieceEnded(unsigned piece, long long playedMs);
    // The piece will end soon: its next pass is opened now.
    void OnPieceEnding(unsigned piece);
    // The samples of render number `render` are ready (empty when it
    // failed); a render whose piece was closed meanwhile is thrown away.
    void OnRendered(unsigned render, std::optional<QByteArray> wave);
    // Open, then play whatever the open returned (a failed open leaves no
    // piece, so the play fails and clears MusicPlaying).
    void OpenAndPlay();
    bool StartPiece();
    bool MusicEnabled() const;
    // Reads the piece's file and decodes it, or starts making its samples.
    bool Decode(CMusicPiece& piece);
    // A regular file within the cap, decoded when `decode` says so; null
    // when it can't be used.
    std::unique_ptr<CMusicPiece> LoadPiece(const QString& path, bool decode);
    // The open file is `path`, decoded and unchanged on disk since.
    bool OpenIsCurrent(const QString& path) const;

    CAudio& Audio;
    const MusicSettings Settings;
    bool Playing = false;
    int DecodeCount = 0;
    // Where workers hand in their samples.
    struct RenderMailbox;
    std::shared_ptr<RenderMailbox> Mailbox;
    unsigned Renders = 0;
    std::unique_ptr<CMusicPiece> Open;
    // The next pass, opened shortly before the end of the playing piece.
    std::unique_ptr<CMusicPiece> Next;
};
