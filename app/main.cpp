#include "app/CHandOverQueue.h"
#include "app/CSignalExit.h"
#include "app/CSingleInstance.h"
#include "app/CZuvaltrinApp.h"
#include "framework/ImageResources.h"
#include "framework/Resources.h"
#include "sound/PlayWaveResource.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(LoadString(57344));
    QApplication::setDesktopFileName(QStringLiteral("org.zuvaltrin.Zuvaltrin"));
    QApplication::setWindowIcon(LoadIcon(128));
    // A logout or kill ends the run with the settings and scores saved.
    const CSignalExit signalExit;

    // A game already running takes the path over and comes to the front.
    const QString path = QApplication::arguments().value(1);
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
