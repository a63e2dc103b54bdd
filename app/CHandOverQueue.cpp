// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CHandOverQueue.h"

#include <QApplication>
#include <QThread>
#include <QTimerEvent>

namespace {

constexpr int kRetryMs = 100;

} // namespace

CHandOverQueue::CHandOverQueue(std::function<bool()> busy, QObject* parent)
    : QObject(parent), Busy(busy ? std::move(busy) : std::function<bool()>(&CHandOverQueue::UserInterfaceBusy))
{
}

bool CHandOverQueue::UserInterfaceBusy()
{
    // The main loop is level 1; a dialog's exec() runs a second one.
    return QApplication::activeModalWidget() != nullptr || QThread::currentThread()->loopLevel() > 1;
}

void CHandOverQueue::Push(const QString& path)
{
    Paths.append(path);
    HandleNext();
}

void CHandOverQueue::HandleNext()
{
    // A request handled now may itself ask a question; the next one waits
    // for the whole of it, not only for the question.
    while (!Paths.isEmpty() && !Handling && !Busy()) {
        Handling = true;
        emit Ready(Paths.takeFirst());
        Handling = false;
    }
    if (Paths.isEmpty())
        Retry.stop();
    else if (!Retry.isActive())
        Retry.start(kRetryMs, this);
}

void CHandOverQueue::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == Retry.timerId())
        HandleNext();
    else
        QObject::timerEvent(event);
}
