// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/desktopart/CDesktopArt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

// zuvaltrin-desktopart <resources/desktop>: the screenshot
// (screenshots/board.png) and the symbolic icon of the desktop data.
int main(int argc, char** argv)
{
    // The application object takes Qt's own options out of the command line, so the list read next
    // holds just the program name and what the user passed. It must also exist before the
    // screenshot is drawn.
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: zuvaltrin-desktopart <resources/desktop folder>\n";
        return 2;
    }
    const QDir folder(args.at(1));
    const QString screenshot = folder.filePath(QStringLiteral("screenshots/board.png"));
    const QString icon = folder.filePath(QStringLiteral("org.zuvaltrin.Zuvaltrin-symbolic.svg"));
    QFile iconFile(icon);
    // The folder is made first because saving an image creates no directories; mkpath also
    // succeeds when it already exists.
    if (!folder.mkpath(QStringLiteral("screenshots")) || !CDesktopArt::Screenshot().save(screenshot)) {
        err << "zuvaltrin-desktopart: could not write " << screenshot << "\n";
        return 1;
    }
    const QByteArray svg = CDesktopArt::SymbolicIcon();
    // A write may stop in the buffer, so flushing here lets a full disk still count as a failure.
    if (!iconFile.open(QIODevice::WriteOnly) || iconFile.write(svg) != svg.size() || !iconFile.flush()) {
        err << "zuvaltrin-desktopart: could not write " << icon << "\n";
        return 1;
    }
    return 0;
}
