// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CHandOverQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Checks that a queue of paths gives them out through its Ready signal one at a time, in order,
// and only while its busy test says no. The tests push paths, run the event loop for a while with
// the helper here and compare what Ready delivered. Nothing is delivered without a running event
// loop, so each check comes after such a run.
void ProcessFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(HandOverQueueTest, RequestsWaitWhileTheGameIsBusyAndComeOneByOneInOrder)
{
    bool busy = true;
    CHandOverQueue queue([&busy] { return busy; });
    QStringList handled;
    QObject::connect(&queue, &CHandOverQueue::Ready, [&handled](const QString& path) { handled << path; });
    queue.Push(QStringLiteral("/games/a.zvg"));
    queue.Push(QStringLiteral("/games/b.zvg"));
    ProcessFor(250);
    EXPECT_TRUE(handled.isEmpty()) << "nothing is opened while a question is open";
    busy = false;
    ProcessFor(250);
    EXPECT_EQ(handled, (QStringList{QStringLiteral("/games/a.zvg"), QStringLiteral("/games/b.zvg")}));
    EXPECT_EQ(queue.Waiting(), 0);
}

TEST(HandOverQueueTest, ARequestThatAsksAQuestionHoldsBackTheNext)
{
    CHandOverQueue queue([] { return false; });
    QStringList handled;
    QObject::connect(&queue, &CHandOverQueue::Ready, [&](const QString& path) {
        handled << path + QStringLiteral(" begun");
        if (path == QStringLiteral("first")) {
            // The save question of the first: the second request arrives
            // while it is open and must not be handled inside it.
            QEventLoop question;
            // Fires inside question.exec(), so the push happens while the handler of the first
            // request is still on the stack.
            QTimer::singleShot(0, [&queue] { queue.Push(QStringLiteral("second")); });
            QTimer::singleShot(300, &question, &QEventLoop::quit);
            question.exec();
        }
        handled << path + QStringLiteral(" done");
    });
    queue.Push(QStringLiteral("first"));
    ProcessFor(250);
    // Handling the second request inside the first would give "first begun", "second begun",
    // "second done", "first done"; the order expected here rules that out.
    EXPECT_EQ(handled, (QStringList{QStringLiteral("first begun"), QStringLiteral("first done"),
                                    QStringLiteral("second begun"), QStringLiteral("second done")}));
}

// The outer loop alone is one level; the inner timer runs in the dialog's loop, the second level,
// and that is where busy is expected.
TEST(HandOverQueueTest, ANestedEventLoopCountsAsBusy)
{
    EXPECT_FALSE(CHandOverQueue::UserInterfaceBusy()) << "outside any loop";
    bool busyInside = false;
    QEventLoop outer;
    QTimer::singleShot(0, [&] {
        QEventLoop dialog;
        QTimer::singleShot(0, [&] {
            busyInside = CHandOverQueue::UserInterfaceBusy();
            dialog.quit();
        });
        dialog.exec();
        outer.quit();
    });
    outer.exec();
    EXPECT_TRUE(busyInside);
}

} // namespace
