// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "framework/CMonotonicClock.h"

#include <QObject>

#include <memory>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP end the run the way a logout does: every event
// loop (an open dialog's too) is left with status 0, so the program returns
// from its main loop and saves the settings and the score table on the way
// out. The handler itself only notes the signal and writes its number into
// a pipe; the rest happens on the user-interface thread when the pipe is
// read.
//
// It is also the steady clock that the animations pause on: a pause ends
// early once a signal asks the program to end, so a move in progress never
// holds the end up.
class CSignalExit : public QObject, public CMonotonicClock
{
    Q_OBJECT

public:
    // Catches the signals at once, before Qt starts, so that one arriving
    // at any moment of the start is kept for the main loop.
    explicit CSignalExit(QObject* parent = nullptr);
    // The signals get their default action back.
    ~CSignalExit() override;
    CSignalExit(const CSignalExit&) = delete;
    CSignalExit& operator=(const CSignalExit&) = delete;

    // Starts reading the pipe; needs the application object.
    void Watch();
    // Whether a signal has come since construction, read by the loop or not.
    static bool Requested();

    // False when a signal cut the pause short (or had come before it).
    bool SleepUntil(TimePoint moment) const override;

signals:
    // A signal arrived; the event loops have been told to end.
    void Received(int signal);

private:
    void OnPipeReadable();

    std::unique_ptr<QSocketNotifier> Notifier;
};
