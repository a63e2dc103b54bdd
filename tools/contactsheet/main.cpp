// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/contactsheet/CContactSheet.h"

#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

// zuvaltrin-contactsheet <Skins folder> <out.png>: one picture of every skin
// for looking the art over.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: zuvaltrin-contactsheet <Skins folder> <out.png>\n";
        return 2;
    }
    if (!CContactSheet::Render(args.at(1)).save(args.at(2))) {
        err << "zuvaltrin-contactsheet: could not write " << args.at(2) << "\n";
        return 1;
    }
    return 0;
}
