#include "tools/assetgen/CAssetGenerator.h"

#include <QGuiApplication>
#include <QTextStream>

// zuvaltrin-assetgen <resources folder>: regenerates every built-in picture,
// icon and sound and the shipped skins there. Needs a font-capable platform;
// run it with QT_QPA_PLATFORM=offscreen where there is no display.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: zuvaltrin-assetgen <resources folder>\n";
        return 2;
    }
    if (!CAssetGenerator(args.at(1)).Run()) {
        err << "zuvaltrin-assetgen: could not write into " << args.at(1) << "\n";
        return 1;
    }
    return 0;
}
