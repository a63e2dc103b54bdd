#include "app/CCommandLine.h"
#include "app/CHandOverQueue.h"
#include "app/CSignalExit.h"
#include "app/CSingleInstance.h"
#include "app/CZuvaltrinApp.h"
#include "framework/CProfile.h"
#include "framework/ImageResources.h"
#include "framework/InterfaceLanguage.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"
#include "sound/PlayWaveResource.h"

#include <QApplication>
#include <QIcon>

namespace {

QStringList ProgramArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    // The command line speaks the interface language, which the profile
    // holds (or, at a first start, the system's).
    const int language = ProfileLanguage(*CZuvaltrinApp::OpenProfile());
    SetInterfaceLanguage(language);
    // Help and version need no display: they are answered before Qt starts.
    const QStringList given = ProgramArguments(argc, argv);
    if (const CCommandLine early(given); early.What() == CCommandLine::Request::Help
                                         || early.What() == CCommandLine::Request::Version) {
        early.Print();
        return early.ExitStatus();
    }

    // Qt takes its own options out; what follows "--" is kept from it.
    const int shownToQt = CCommandLine::QtArgumentCount(given);
    int qtArgc = shownToQt;
    QApplication application(qtArgc, argv);
    // Now Qt's own texts can follow.
    SetInterfaceLanguage(language);
    const CCommandLine commandLine(QApplication::arguments() + given.mid(shownToQt));
    if (commandLine.What() == CCommandLine::Request::Error) {
        commandLine.Print();
        return commandLine.ExitStatus();
    }
    QApplication::setApplicationName(LoadString(StringId::AppTitle));
    QApplication::setDesktopFileName(QStringLiteral("org.zuvaltrin.Zuvaltrin"));
    QApplication::setWindowIcon(LoadIcon(IconId::Application));
    // A logout or kill ends the run with the settings and scores saved.
    const CSignalExit signalExit;

    // A game already running takes the path over and comes to the front.
    const QString path = commandLine.Path();
    CSingleInstance instance;
    if (instance.HandOver(path))
        return 0;

    OpenAudio();
    CZuvaltrinApp app;
    if (!app.InitInstance(path))
        return 1;
    instance.Listen();
    CHandOverQueue handOvers;
    QObject::connect(&instance, &CSingleInstance::OpenRequested, &handOvers, &CHandOverQueue::Push);
    QObject::connect(&handOvers, &CHandOverQueue::Ready, &application,
                     [&app](const QString& requested) { app.OnShellOpen(requested); });
    return application.exec();
}
