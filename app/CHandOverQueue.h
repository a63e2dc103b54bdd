// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QStringList>

#include <functional>

// Paths handed over by later starts wait here until the game is free for
// them: while a modal dialog or a question (such as "Save changes?") is
// open, opening another game would act on the wrong one. They are then
// handled one at a time, in the order they came.
class CHandOverQueue : public QObject
{
    Q_OBJECT

public:
    // `busy` says whether the game is in the middle of something; by
    // default, whether a modal window is open or an event loop runs inside
    // another (a dialog's or a question's).
    explicit CHandOverQueue(std::function<bool()> busy = {}, QObject* parent = nullptr);

    void Push(const QString& path);
    qsizetype Waiting() const { return Paths.size(); }

    static bool UserInterfaceBusy();

signals:
    // One waiting path, at a moment when nothing else is open.
    void Ready(const QString& path);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void HandleNext();

    std::function<bool()> Busy;
    QStringList Paths;
    // Looks again while something waits; idle otherwise.
    QBasicTimer Retry;
    bool Handling = false;
};
