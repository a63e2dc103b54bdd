// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CSignalExit.h"

#include "dialogs/CDialogGameEndPrompts.h"
#include "framework/CodePage.h"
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

void OurHandler(int) {}

struct DispositionCase
{
    const char* name;
    // What the signal had when the program started.
    void (*before)(int);
    // Whether a signal of that kind then ends the run.
    bool ends;
};

// As under nohup, or with a handler of a library that came first.
TEST(SignalExitTest, AnIgnoredSignalStaysIgnoredAndEachDispositionComesBack)
{
    const std::vector<DispositionCase> cases = {
        {"the default action", SIG_DFL, true},
        {"ignored", SIG_IGN, false},
        {"a handler of someone else's", &OurHandler, true},
    };
    for (const DispositionCase& row : cases) {
        SCOPED_TRACE(row.name);
        struct sigaction before = {};
        before.sa_handler = row.before;
        sigemptyset(&before.sa_mask);
        ASSERT_EQ(::sigaction(SIGHUP, &before, nullptr), 0);
        {
            CSignalExit exit;
            std::raise(SIGHUP);
            EXPECT_EQ(CSignalExit::Requested(), row.ends);
        }
        struct sigaction after = {};
        ::sigaction(SIGHUP, nullptr, &after);
        EXPECT_EQ(after.sa_handler, row.before) << "what it had before is back";
    }
    ::signal(SIGHUP, SIG_DFL);
}

// The player typed another name but never confirmed it when the program was
// told to end: the result goes in under the name the dialog offered, as the
// table can store it, and the profile keeps that same name.
TEST(SignalExitTest, ASignalInTheNameDialogEntersTheResultUnderTheOfferedName)
{
    struct Case
    {
        const char* name;
        QByteArray codePage;
        QString offered;
        QString entered;
    };
    const std::vector<Case> cases = {
        {"a name the table stores", "WINDOWS-1252", QStringLiteral("Offered"), QStringLiteral("Offered")},
        {"Cyrillic on a Western code page", "WINDOWS-1252", QStringLiteral("Петя B"), QStringLiteral(" B")},
        {"Cyrillic on a Cyrillic code page", "WINDOWS-1251", QStringLiteral("Петя"), QStringLiteral("Петя")},
        {"control characters", "WINDOWS-1252", QStringLiteral("A\nB\x1b"), QStringLiteral("AB")},
    };
    const QByteArray saved = AnsiCodePage();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SetAnsiCodePage(row.codePage);
        CSignalExit exit;
        exit.Watch();
        CGameOptions options;
        options.GamerName = row.offered;
        const CSkin skin;
        CDialogGameEndPrompts prompts(options, skin);
        const CClock& clock = CClock::System();
        CZuvaltrinDoc document(clock);
        SetBoard(document, {"R G B Y N V T R G", "G B Y N V T R G B", "B Y N V T R G B Y", "Y N V T R G B Y N",
                            "N V T R G B Y N V", "V T R G B Y N V T", "T R G B Y N V T R", "R G B Y N V T R G",
                            "G B Y N V T R G B"});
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
        EXPECT_EQ(options.GamerName, row.entered);
        EXPECT_EQ(options.Records[0].Name, row.entered);
        EXPECT_EQ(FromAnsi(ToAnsi(options.Records[0].Name)), options.GamerName) << "as the table gives it back";
        EXPECT_EQ(options.Records[0].Score, 77);
    }
    SetAnsiCodePage(saved);
}

} // namespace
