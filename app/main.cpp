// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CCommandLine.h"
#include "app/CHandOverQueue.h"
#include "app/CInterruptibleClock.h"
#include "app/CSignalExit.h"
#include "app/CSingleInstance.h"
#include "app/CZuvaltrinApp.h"
#include "app/StandardError.h"
#include "framework/ImageResources.h"
#include "framework/InterfaceLanguage.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "sound/CAudio.h"

#include <QApplication>
#include <QIcon>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>

namespace {

QStringList ProgramArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

constexpr int kPoolThreadIdleMilliseconds = 1000;

QtMessageHandler QtsHandler = nullptr;

// Qt ends a start without a display it can reach with a fatal message and
// abort(): a core dump for what is only a missing display. The message is
// said, and the run ends with status 1.
void EndOnFatalStart(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QtsHandler(type, context, message);
    if (type != QtFatalMsg)
        return;
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

int main(int argc, char** argv)
{
    // First of all: a logout or kill at any moment ends the run with the
    // settings and scores saved.
    CSignalExit signalExit;
    // The animations' pauses end early at such a signal.
    const CInterruptibleClock pauseClock(signalExit);

    // The command line speaks the interface language, which the profile
    // holds (or, at a first start, the system's).
    const int language = CZuvaltrinApp::ProfileLanguage();
    SetInterfaceLanguage(language);
    // Help, version and mistakes need no display: they are answered before
    // Qt starts.
    const QStringList given = ProgramArguments(argc, argv);
    const CCommandLine commandLine(given);
    if (commandLine.What() != CCommandLine::ERequest::Play) {
        commandLine.Print();
        return commandLine.ExitStatus();
    }

    // Qt takes its own options out; what follows "--" is kept from it.
    const int shownToQt = CCommandLine::QtArgumentCount(given);
    int qtArgc = shownToQt;
    QtsHandler = qInstallMessageHandler(&EndOnFatalStart);
    // X's shared-memory images cost every repaint a round trip that wakes
    // two threads, so the play clock alone would wake the shown game three
    // times a second; the board's pictures are small enough to go over the
    // socket. A player who set the variable keeps his choice.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(qtArgc, argv);
    // Pool threads left idle by the start (pictures scaled, music read) end
    // after a second instead of Qt's thirty, so a waiting game sleeps.
    QThreadPool::globalInstance()->setExpiryTimeout(kPoolThreadIdleMilliseconds);
    // Now Qt's own texts can follow.
    SetInterfaceLanguage(language);
    qInstallMessageHandler(QtsHandler);
    signalExit.Watch();

    // The game is claimed before any start-up work, so that of two starts
    // at once only one runs; the other hands its path over and ends.
    const QString path = commandLine.Path();
    CSingleInstance instance;
    const bool claimed = instance.Claim();
    if (!instance.Trouble().isEmpty())
        PrintOnStandardError(instance.Trouble());
    if (!claimed) {
        if (instance.HandOver(path))
            return 0;
        PrintOnStandardError(LoadMessage(StringId::RunningGameUnreachable));
        return 1;
    }

    QApplication::setApplicationName(LoadString(StringId::AppTitle));
    QApplication::setDesktopFileName(QStringLiteral("org.zuvaltrin.Zuvaltrin"));
    QApplication::setWindowIcon(LoadIcon(IconId::Application));
    // Made before the application that plays on it, so it goes after it:
    // its devices close before the sounds they read are gone.
    CAudio audio;
    QObject::connect(&audio, &CAudio::FirstFailure, &audio, [](const QString& line) { PrintOnStandardError(line); });
    audio.Open();
    CZuvaltrinApp app(audio, pauseClock);
    if (!app.InitInstance(path))
        return 1;
    instance.Listen();
    CHandOverQueue handOvers;
    QObject::connect(&instance, &CSingleInstance::OpenRequested, &handOvers, &CHandOverQueue::Push);
    QObject::connect(&handOvers, &CHandOverQueue::Ready, &application,
                     [&app](const QString& requested) { app.OnShellOpen(requested); });
    // A signal during the start asked the loops to end before the main one
    // ran, and that one would not know: the run ends here, still saving.
    if (CSignalExit::Requested())
        return 0;
    return application.exec();
}
