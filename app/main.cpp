#include "app/CSingleInstance.h"
#include "app/CZuvaltrinApp.h"
#include "framework/ImageResources.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "sound/PlayWaveResource.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(LoadString(StringId::AppTitle));
    QApplication::setDesktopFileName(QStringLiteral("org.zuvaltrin.Zuvaltrin"));
    QApplication::setWindowIcon(LoadIcon(IconId::Application));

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
    QObject::connect(&instance, &CSingleInstance::OpenRequested, &application,
                     [&app](const QString& requested) { app.OnShellOpen(requested); });
    return application.exec();
}
