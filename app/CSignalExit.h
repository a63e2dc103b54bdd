// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QObject>

#include <csignal>
#include <iterator>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP end the run the way a logout does: every event
// loop (an open dialog's too) is left with status 0, so the program returns
// from its main loop and saves the settings and the score table on the way
// out. The handler itself only notes the signal and writes its number into
// a pipe; the rest happens on the user-interface thread when the pipe is
// read.
//
// A signal that was ignored when the program started (as under nohup) stays
// ignored.
class CSignalExit : public QObject
{
    Q_OBJECT

public:
    // Catches the signals at once, before Qt starts, so that one arriving
    // at any moment of the start is kept for the main loop.
    explicit CSignalExit(QObject* parent = nullptr);
    // The signals get back what they had before.
    ~CSignalExit() override;
    CSignalExit(const CSignalExit&) = delete;
    CSignalExit& operator=(const CSignalExit&) = delete;

    // Starts reading the pipe; needs the application object.
    void Watch();
    // Whether a signal has come since construction, read by the loop or not.
    static bool Requested();
    // Readable once a signal has come (until the main loop reads it); -1
    // when no pipe could be made.
    int SignalledDescriptor() const;

signals:
    // A signal arrived; the event loops have been told to end.
    void Received(int signal);

private:
    void OnPipeReadable();

    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
    // What each of kSignals had before, and whether we took it over.
    struct sigaction Previous[std::size(kSignals)] = {};
    bool Caught[std::size(kSignals)] = {};
    std::unique_ptr<QSocketNotifier> Notifier;
};
