#include "app/CSingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace {

constexpr int kTimeoutMs = 2000;

} // namespace

CSingleInstance::CSingleInstance(const QString& serverName, QObject* parent)
    : QObject(parent), Name(serverName)
{
    Server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&Server, &QLocalServer::newConnection, this, &CSingleInstance::OnNewConnection);
}

QString CSingleInstance::UserServerName()
{
    const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    return runtime.filePath(QStringLiteral("zuvaltrin-%1").arg(getuid()));
}

bool CSingleInstance::HandOver(const QString& path) const
{
    QLocalSocket socket;
    socket.connectToServer(Name);
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    socket.write(absolute.toUtf8() + '\n');
    // The running game hangs up once it has read the line.
    return socket.waitForBytesWritten(kTimeoutMs)
           && (socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(kTimeoutMs));
}

bool CSingleInstance::Listen()
{
    if (Server.listen(Name))
        return true;
    // A socket left behind by a game that crashed: no one answered HandOver.
    if (Server.serverError() != QAbstractSocket::AddressInUseError)
        return false;
    QLocalServer::removeServer(Name);
    return Server.listen(Name);
}

void CSingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = Server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QString path = QString::fromUtf8(socket->readLine()).chopped(1);
            // Hang up first: opening may ask the player questions, and the
            // later start should not wait for the answers.
            socket->disconnectFromServer();
            emit OpenRequested(path);
        });
    }
}
