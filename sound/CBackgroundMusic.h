#pragma once

#include <QObject>
#include <QString>

#include <memory>

class CGameOptions;

// The looping background music: a file opened by path and played once from
// its beginning; when a piece ends while the music is meant to play, the
// file is opened anew and played again. A MIDI piece ends when the mixer has
// played its own length (the synthesiser itself lets it ring for seconds);
// other formats end when their decoder runs out. Shortly before a MIDI piece
// ends, the file is opened for the next pass, so the next pass starts at once
// (a path changed after that is opened at the end itself). The end-of-piece
// notification arrives on the user-interface thread.
class CBackgroundMusic : public QObject
{
    Q_OBJECT

public:
    explicit CBackgroundMusic(const CGameOptions& options, QObject* parent = nullptr);
    ~CBackgroundMusic() override;

    // Closes the current file, then opens `path`; false if it can't be played.
    bool OpenMusic(const QString& path);
    // Refused while muted or while music is off; otherwise starts the open
    // file from its beginning and sets MusicPlaying on success.
    bool PlayMusic();
    // Clears MusicPlaying, then closes the file.
    void CloseMusic();
    bool MusicPlaying() const { return Playing; }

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
    // Open, then play whatever the open returned (a failed open leaves no
    // device, so the play fails and clears MusicPlaying).
    void OpenAndPlay();
    bool StartPiece();
    bool MusicEnabled() const;

    const CGameOptions& Options;
    bool Playing = false;
    unsigned Piece = 0;
    struct Device;
    static std::unique_ptr<Device> LoadDevice(const QString& path);
    std::unique_ptr<Device> Open;
    // The next pass, opened shortly before the end of the playing piece.
    std::unique_ptr<Device> Next;
};
