#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QLocalSocket;
class QSocketNotifier;

// One running game per user. A later start hands its saved-game path (or
// nothing) to the running game over a local socket and then ends.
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
    // Removes the socket file if it is still this game's.
    ~CSingleInstance() override;
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // "zuvaltrin-<uid>" in the user's runtime folder.
    static QString UserServerName();

    // True when a running game took `path`, made absolute here, in the
    // folder this start runs in; an empty path only asks it to come to the
    // front. A path too long for a message is kept for this start.
    bool HandOver(const QString& path) const;
    // Becomes the running game; false when the name can't be taken. A
    // socket left behind is removed only when no game answers on it.
    bool Listen();

signals:
    // A later start's path, absolute, or empty for "come to the front".
    void OpenRequested(const QString& path);

private:
    bool Bind();
    void OnIncoming();
    void Serve(int fd);
    void OnReadable(QLocalSocket* socket);

    QString Name;
    std::chrono::milliseconds MessageTimeout;
    int ListenFd = -1;
    // Kept open so that a connection can still be taken and closed when
    // every other descriptor is in use.
    int SpareFd = -1;
    unsigned long long SocketInode = 0;
    int Connections = 0;
    std::unique_ptr<QSocketNotifier> Notifier;
};
