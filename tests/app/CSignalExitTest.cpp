// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CSignalExit.h"

#include "dialogs/CDialogGameEndPrompts.h"
#include "framework/CClock.h"
#include "game/CZuvaltrinDoc.h"
#include "settings/CGameOptions.h"
#include "skins/CSkin.h"
#include "app/CheckGameOver.h"
#include "tests/support/TestBoard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

using namespace std::chrono_literals;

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
    struct sigaction action = {};
    ::sigaction(SIGTERM, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << "the default action is back once it is gone";
}

// As at the very start of the program: caught before anything reads it.
TEST(SignalExitTest, ASignalBeforeTheLoopRunsIsKeptForIt)
{
    CSignalExit exit;
    EXPECT_FALSE(CSignalExit::Requested());
    std::raise(SIGTERM);
    EXPECT_TRUE(CSignalExit::Requested()) << "what the start asks before the main loop";
    exit.Watch();
    QSignalSpy received(&exit, &CSignalExit::Received);
    QTimer::singleShot(2000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(received.size(), 1);
}

struct PauseCase
{
    const char* name;
    // When the signal comes: never, before the pause, or from another
    // thread while it runs.
    enum { Never, Before, During } signal;
    std::chrono::milliseconds pause;
    bool toItsEnd;
};

TEST(SignalExitTest, APauseEndsEarlyOnceASignalCame)
{
    const std::vector<PauseCase> cases = {
        {"no signal: the whole pause", PauseCase::Never, 60ms, true},
        {"a signal before it: no pause at all", PauseCase::Before, 10s, false},
        {"a signal during it: it ends then", PauseCase::During, 10s, false},
    };
    for (const PauseCase& row : cases) {
        SCOPED_TRACE(row.name);
        CSignalExit exit;
        if (row.signal == PauseCase::Before)
            std::raise(SIGTERM);
        // The moment of the signal is the case's input, not a wait.
        std::thread sender([&row] {
            if (row.signal == PauseCase::During) {
                std::this_thread::sleep_for(50ms);
                std::raise(SIGTERM);
            }
        });
        const auto start = exit.Now();
        EXPECT_EQ(exit.SleepUntil(start + row.pause), row.toItsEnd);
        const auto slept = exit.Now() - start;
        sender.join();
        if (row.toItsEnd)
            EXPECT_GE(slept, row.pause);
        else
            EXPECT_LT(slept, 5s);
    }
}

// The player typed another name but never confirmed it when the program was
// told to end: the result goes in under the name the dialog offered.
TEST(SignalExitTest, ASignalInTheNameDialogEntersTheResultUnderTheOfferedName)
{
    CSignalExit exit;
    exit.Watch();
    CGameOptions options;
    options.GamerName = QStringLiteral("Offered");
    const CSkin skin;
    CDialogGameEndPrompts prompts(options, skin);
    const CClock& clock = CClock::System();
    CZuvaltrinDoc document(clock);
    SetBoard(document,
             {"R G B Y N V T R G", "G B Y N V T R G B", "B Y N V T R G B Y", "Y N V T R G B Y N", "N V T R G B Y N V",
              "V T R G B Y N V T", "T R G B Y N V T R", "R G B Y N V T R G", "G B Y N V T R G B"});
    document.Score = 77;
    document.StartTime = clock.Now();
    QTimer typeThenSignal;
    QObject::connect(&typeThenSignal, &QTimer::timeout, [&typeThenSignal] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        typeThenSignal.stop();
        dialog->findChild<QLineEdit*>()->setText(QStringLiteral("Typed, never confirmed"));
        std::raise(SIGTERM);
    });
    typeThenSignal.start(10);
    QTimer::singleShot(0, [&] { CheckGameOver(document, options, prompts, [] {}); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(options.GamerName, QStringLiteral("Offered"));
    EXPECT_EQ(options.Records[0].Name, QStringLiteral("Offered"));
    EXPECT_EQ(options.Records[0].Score, 77);
}

} // namespace
