#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP end the run the way a logout does: every event
// loop (an open dialog's too) is left with status 0, so the program returns
// from its main loop and saves the settings and the score table on the way
// out. The handler itself only writes the signal's number into a pipe; the
// rest happens on the user-interface thread when the pipe is read.
class CSignalExit : public QObject
{
    Q_OBJECT

public:
    explicit CSignalExit(QObject* parent = nullptr);
    // The signals get their default action back.
    ~CSignalExit() override;
    CSignalExit(const CSignalExit&) = delete;
    CSignalExit& operator=(const CSignalExit&) = delete;

signals:
    // A signal arrived; the event loops have been told to end.
    void Received(int signal);

private:
    void OnPipeReadable();

    std::unique_ptr<QSocketNotifier> Notifier;
};
