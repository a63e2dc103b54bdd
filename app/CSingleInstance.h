// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <utility>

class QLocalSocket;
class QSocketNotifier;

// One running game per user. The first start claims the game at once,
// before any start-up work: an exclusive lock on a file beside the socket,
// held for the whole run, then the socket bound, so of two starts at the
// same instant exactly one runs. A later start hands its saved-game path (or
// nothing) to the running game over the socket and then ends; the running
// game confirms every path it takes.
//
// The running game trusts nothing it is sent: a message is one line of at
// most kMaxMessage bytes ending in a line feed, sent within the time given,
// without NUL bytes, holding an absolute path or nothing; anything else is
// dropped with its connection, and so is a connection that sends nothing.
// Running out of descriptors loses a request, never the socket file.
class CSingleInstance : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype kMaxMessage = 8192;
    static constexpr int kMaxConnections = 8;

    explicit CSingleInstance(const QString& serverName = UserServerName(),
                             std::chrono::milliseconds messageTimeout = std::chrono::seconds(2),
                             QObject* parent = nullptr);
    // Removes the socket file if it is still this game's; the lock goes
    // with the run.
    ~CSingleInstance() override;
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // "zuvaltrin-<uid>" in a folder of the user's own: the runtime folder
    // (XDG_RUNTIME_DIR) where it is the user's alone (owned by the user,
    // mode 0700, no link, writable) and the socket's path fits, otherwise
    // the folder "zuvaltrin-<uid>" made in the temporary folder.
    static QString UserServerName();

    // Becomes the running game: false when another game holds the lock, or
    // one that takes no lock answers on the socket. A socket left behind is
    // removed; requests wait on the new one until Listen. Without a lock
    // file (it can't be made, or is no regular file) the socket alone claims
    // the game; in a folder that is not the user's own nothing is made, and
    // the game runs. Either way Trouble says so.
    bool Claim();
    // One line for the player when Claim could not make sure that this is
    // the only game; empty otherwise.
    const QString& Trouble() const { return TheTrouble; }
    // Takes the requests of later starts from now on, those that waited
    // included. Only after a successful Claim.
    void Listen();
    // True when the running game confirmed `path`, made absolute here, in
    // the folder this start runs in, within two seconds; an empty path only
    // asks it to come to the front. Tries again while the game is still
    // binding its socket or serves as many requests as it takes at once.
    bool HandOver(const QString& path) const;

signals:
    // A later start's path, absolute, or empty for "come to the front".
    // Sent from the event loop after that start's connection is answered,
    // never from inside the connection's own handlers, so a slot may ask
    // questions.
    void OpenRequested(const QString& path);

private:
    // False only when another game holds the lock.
    bool TakeLock();
    bool Bind();
    bool SendOnce(const QByteArray& message, int timeoutMs) const;
    void OnIncoming();
    void Serve(int fd);
    void OnReadable(QLocalSocket* socket);

    QString Name;
    std::chrono::milliseconds MessageTimeout;
    QString TheTrouble;
    int LockFd = -1;
    int ListenFd = -1;
    // Kept open so that a connection can still be taken and closed when
    // every other descriptor is in use.
    int SpareFd = -1;
    // The socket file this game made, by device and inode, so that one
    // another start put in its place is never removed.
    std::optional<std::pair<dev_t, ino_t>> SocketIdentity;
    int Connections = 0;
    std::unique_ptr<QSocketNotifier> Notifier;
};
