#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

// One running game per user. A later start hands its saved-game path (or
// nothing) to the running game over a local socket and then ends.
class CSingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit CSingleInstance(const QString& serverName = UserServerName(), QObject* parent = nullptr);

    // "zuvaltrin-<uid>" in the user's runtime folder.
    static QString UserServerName();

    // True when a running game took `path`, made absolute here; an empty
    // path only asks it to come to the front.
    bool HandOver(const QString& path) const;
    // Becomes the running game; false when the name can't be taken.
    bool Listen();

signals:
    // A later start's path, absolute, or empty for "come to the front".
    void OpenRequested(const QString& path);

private:
    void OnNewConnection();

    QString Name;
    QLocalServer Server;
};
