#include "app/CSignalExit.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// Its own program: a signal ends every event loop of the process.
TEST(SignalExitTest, EachSignalEndsTheEventLoopsWithStatusZero)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        CSignalExit exit;
        exit.Watch();
        QSignalSpy received(&exit, &CSignalExit::Received);
        // A signal that arrives while a dialog runs its own loop ends both.
        QTimer::singleShot(0, [signal] {
            QEventLoop dialog;
            QTimer::singleShot(0, &dialog, [signal] { std::raise(signal); });
            QTimer::singleShot(2000, &dialog, [&dialog] { dialog.exit(99); });
            EXPECT_EQ(dialog.exec(), 0);
        });
        QTimer::singleShot(2000, [] { QCoreApplication::exit(99); });
        EXPECT_EQ(QCoreApplication::exec(), 0);
        ASSERT_EQ(received.size(), 1);
        EXPECT_EQ(received.at(0).at(0).toInt(), signal);
    }
    struct sigaction action{};
    ::sigaction(SIGTERM, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << "the default action is back once it is gone";
}

} // namespace
