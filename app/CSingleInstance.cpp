// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CSingleInstance.h"

#include "framework/InterfaceLanguage.h"
#include "framework/SystemReason.h"
#include "resources/ResourceIds.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kTimeoutMs = 2000;
// Between two tries of a later start: a game that is binding its socket
// needs far less, one whose every connection is taken frees one only when
// a request ends.
constexpr int kRetryHandOverMs = 20;
// The running game's confirmation of a path it took.
constexpr char kTaken[] = "OK\n";
// How long a game out of descriptors stops taking connections.
constexpr int kRetryAfterMs = 200;

bool FillAddress(const QByteArray& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

// Whether a game listens on the socket: a connection that is taken, or
// one that waits because that game is busy, means yes; a refusal (or
// anything that is no socket) means the file was left behind.
bool SomeoneAnswers(const sockaddr_un& address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return true; // can't tell: leave the file alone
    const int result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const bool answers = result == 0 || errno == EAGAIN || errno == EINPROGRESS;
    ::close(fd);
    return answers;
}

// The file at `path` as the file system knows it; nothing when there is none.
std::optional<std::pair<dev_t, ino_t>> IdentityOf(const QByteArray& path)
{
    struct stat status = {};
    if (::lstat(path.constData(), &status) != 0)
        return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

// Why `folder` may not hold the lock and the socket: it must be a folder of
// the user's own, no link, that only the user may enter, and writable.
// Empty when it qualifies.
QString FolderTrouble(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat status = {};
    if (::lstat(path.constData(), &status) != 0)
        return SystemReason(errno);
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::getuid() || (status.st_mode & 0777) != 0700)
        return LoadMessage(StringId::FolderNotPrivate);
    if (::access(path.constData(), W_OK | X_OK) != 0)
        return SystemReason(errno);
    return {};
}

bool FitsSocketAddress(const QString& path)
{
    return static_cast<size_t>(QFile::encodeName(path).size()) < sizeof sockaddr_un::sun_path;
}

// Whether the process at the other end of `fd` runs as this user.
bool PeerIsThisUser(int fd)
{
    ucred peer = {};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// The path in a message, or nothing for a message that breaks the rules.
std::optional<QString> PathIn(const QByteArray& line)
{
    if (!line.endsWith('\n') || line.contains('\0'))
        return std::nullopt;
    const QString path = QString::fromUtf8(line.chopped(1));
    if (!path.isEmpty() && !QDir::isAbsolutePath(path))
        return std::nullopt; // it would resolve against this game's folder
    return path;
}

} // namespace

CSingleInstance::CSingleInstance(const QString& serverName, std::chrono::milliseconds messageTimeout, QObject* parent)
    : QObject(parent), Name(serverName), MessageTimeout(messageTimeout)
{
}

CSingleInstance::~CSingleInstance()
{
    // The socket goes while the lock is still held: a start in between
    // would otherwise run without one, and every later start would find
    // no game answering.
    if (ListenFd >= 0) {
        Notifier.reset();
        const QByteArray path = QFile::encodeName(Name);
        if (SocketIdentity && IdentityOf(path) == SocketIdentity)
            ::unlink(path.constData());
        ::close(ListenFd);
    }
    if (SpareFd >= 0)
        ::close(SpareFd);
    if (LockFd >= 0)
        ::close(LockFd);
}

QString CSingleInstance::UserServerName()
{
    const QString name = QStringLiteral("zuvaltrin-%1").arg(::getuid());
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && FolderTrouble(runtime).isEmpty()
        && FitsSocketAddress(QDir(runtime).filePath(name)))
        return QDir(runtime).filePath(name);
    // A folder of our own in the temporary folder, made private; one that
    // someone else made first is never used (Claim says so).
    const QString own = QDir(QDir::tempPath()).filePath(name);
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return QDir(own).filePath(name);
}

bool CSingleInstance::HandOver(const QString& path) const
{
    const QByteArray message = (path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath()).toUtf8() + '\n';
    if (message.size() > kMaxMessage)
        return false;
    const QDeadlineTimer deadline(kTimeoutMs);
    for (;;) {
        if (SendOnce(message, static_cast<int>(deadline.remainingTime())))
            return true;
        if (deadline.remainingTime() <= kRetryHandOverMs)
            return false;
        QThread::msleep(kRetryHandOverMs);
    }
}

bool CSingleInstance::SendOnce(const QByteArray& message, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(Name);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
        return false;
    // A path is never told to a program of another user.
    if (!PeerIsThisUser(static_cast<int>(socket.socketDescriptor())))
        return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
        return false;
    // The running game answers once it has taken the line, then hangs up;
    // a game with every connection taken hangs up without a word.
    const auto taken = qsizetype(sizeof kTaken - 1);
    while (socket.bytesAvailable() < taken && socket.state() == QLocalSocket::ConnectedState
           && socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {}
    return socket.read(taken) == kTaken;
}

bool CSingleInstance::Claim()
{
    const QString folder = QFileInfo(Name).absolutePath();
    if (const QString why = FolderTrouble(folder); !why.isEmpty()) {
        // Nothing goes into a folder others may reach: this game runs
        // without telling whether another one does.
        TheTrouble = LoadMessage(StringId::LockUnavailable).arg(folder, why);
        return true;
    }
    if (!TakeLock())
        return false;
    if (Bind())
        return true;
    // Unbound: a game that answers on the socket runs already (one that
    // takes no lock); otherwise this game runs without a socket.
    sockaddr_un address;
    if (!FillAddress(QFile::encodeName(Name), address) || !SomeoneAnswers(address))
        return true;
    ::close(LockFd);
    LockFd = -1;
    return false;
}

bool CSingleInstance::TakeLock()
{
    const QString lock = Name + QStringLiteral(".lock");
    const QByteArray path = QFile::encodeName(lock);
    LockFd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    const int openError = errno;
    struct stat status = {};
    if (LockFd >= 0 && (::fstat(LockFd, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(LockFd);
        LockFd = -1;
        TheTrouble = LoadMessage(StringId::LockUnavailable).arg(lock, LoadMessage(StringId::NotRegularFile));
        return true; // the socket alone claims the game
    }
    if (LockFd < 0) {
        TheTrouble = LoadMessage(StringId::LockUnavailable).arg(lock, SystemReason(openError));
        return true;
    }
    if (::flock(LockFd, LOCK_EX | LOCK_NB) == 0)
        return true;
    const bool heldByAnother = errno == EWOULDBLOCK;
    ::close(LockFd);
    LockFd = -1;
    return !heldByAnother;
}

bool CSingleInstance::Bind()
{
    sockaddr_un address;
    const QByteArray path = QFile::encodeName(Name);
    if (!FillAddress(path, address))
        return false;
    ListenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (ListenFd < 0)
        return false;
    bool bound = ::bind(ListenFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // With the lock held, a socket nobody answers on was left by a game
    // that ended without removing it.
    if (!bound && errno == EADDRINUSE && !SomeoneAnswers(address)) {
        ::unlink(path.constData());
        bound = ::bind(ListenFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    if (!bound || ::chmod(path.constData(), 0600) != 0 || ::listen(ListenFd, kMaxConnections) != 0) {
        ::close(ListenFd);
        ListenFd = -1;
        return false;
    }
    SocketIdentity = IdentityOf(path);
    return true;
}

void CSingleInstance::Listen()
{
    if (ListenFd < 0 || Notifier)
        return;
    SpareFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    Notifier = std::make_unique<QSocketNotifier>(ListenFd, QSocketNotifier::Read);
    connect(Notifier.get(), &QSocketNotifier::activated, this, &CSingleInstance::OnIncoming);
}

void CSingleInstance::OnIncoming()
{
    for (;;) {
        const int fd = ::accept4(ListenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            Serve(fd);
            continue;
        }
        if (errno == EMFILE || errno == ENFILE) {
            // No descriptor left: the waiting connection is taken with the
            // spare one and closed, so it does not wake this loop forever.
            if (SpareFd >= 0)
                ::close(SpareFd);
            const int dropped = ::accept4(ListenFd, nullptr, nullptr, SOCK_CLOEXEC);
            SpareFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (dropped >= 0) {
                ::close(dropped);
                continue;
            }
            // Not even that: listen again a little later instead of spinning.
            Notifier->setEnabled(false);
            QTimer::singleShot(kRetryAfterMs, this, [this] { Notifier->setEnabled(true); });
        }
        return; // nothing more waiting (or a failure that leaves it waiting)
    }
}

void CSingleInstance::Serve(int fd)
{
    if (Connections >= kMaxConnections || !PeerIsThisUser(fd)) {
        ::close(fd);
        return;
    }
    auto* socket = new QLocalSocket(this);
    if (!socket->setSocketDescriptor(fd)) {
        ::close(fd);
        delete socket;
        return;
    }
    ++Connections;
    socket->setReadBufferSize(kMaxMessage + 1);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, this, [this] { --Connections; });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadable(socket); });
    // A connection that doesn't finish its line in time is dropped.
    QTimer::singleShot(MessageTimeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}

void CSingleInstance::OnReadable(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxMessage) {
            socket->abort();
            socket->deleteLater();
        }
        return;
    }
    const std::optional<QString> path = PathIn(socket->readLine(kMaxMessage + 1));
    // Confirm and hang up first: opening may ask the player questions, and
    // the later start should not wait for the answers.
    if (path)
        socket->write(kTaken, qint64(sizeof kTaken - 1));
    socket->disconnectFromServer();
    // The request goes out once this handler has returned: a question's
    // event loop run from here would close and delete the socket while it
    // is still inside its own readyRead.
    if (path)
        QMetaObject::invokeMethod(
            this, [this, taken = *path] { emit OpenRequested(taken); }, Qt::QueuedConnection);
}
