#include "app/CCommandLine.h"
#include "app/CSingleInstance.h"
#include "app/CZuvaltrinApp.h"
#include "framework/ImageResources.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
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
    const CCommandLine commandLine(QApplication::arguments() + given.mid(shownToQt));
    if (commandLine.What() == CCommandLine::Request::Error) {
        commandLine.Print();
        return commandLine.ExitStatus();
    }
    QApplication::setApplicationName(LoadString(StringId::AppTitle));
    QApplication::setDesktopFileName(QStringLiteral("org.zuvaltrin.Zuvaltrin"));
    QApplication::setWindowIcon(LoadIcon(IconId::Application));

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
    QObject::connect(&instance, &CSingleInstance::OpenRequested, &application,
                     [&app](const QString& requested) { app.OnShellOpen(requested); });
    return application.exec();
}
