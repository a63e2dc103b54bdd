// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CAssetGenerator.h"
#include "tools/assetgen/FontFile.h"

#include <QGuiApplication>
#include <QTextStream>

// zuvaltrin-assetgen <resources folder>: regenerates every built-in picture,
// icon and sound and the shipped skins there (see CAssetGenerator for what
// keeps the bytes the same everywhere). Run it with QT_QPA_PLATFORM=offscreen
// where there is no display.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: zuvaltrin-assetgen <resources folder>\n";
        return 2;
    }
    const QStringList missing = FontFile::Missing();
    if (!missing.isEmpty()) {
        err << "zuvaltrin-assetgen: can't load the font files " << missing.join(QStringLiteral(", "))
            << " (Debian packages fonts-dejavu-core and fonts-dejavu-extra; the platform plugin must load fonts"
               " from files, as offscreen and xcb do)\n";
        return 1;
    }
    if (!CAssetGenerator(args.at(1)).Run()) {
        err << "zuvaltrin-assetgen: could not write into " << args.at(1) << "\n";
        return 1;
    }
    return 0;
}
