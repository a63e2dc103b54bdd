// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/support/TestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <unistd.h>

// Builds three folders under one temporary root, points HOME and the XDG paths at them and makes
// the third the working folder.
void PrepareIsolatedTestEnvironment()
{
    // Lives until the process ends; QTemporaryDir removes it then.
    static QTemporaryDir root;
    const QByteArray base = QDir(root.path()).absolutePath().toLocal8Bit();
    const QByteArray home = base + "/home";
    const QByteArray config = base + "/config";
    const QByteArray work = base + "/work";
    for (const QByteArray& dir : {home, config, work})
        QDir().mkpath(QString::fromLocal8Bit(dir));
    setenv("HOME", home.constData(), 1);
    setenv("XDG_CONFIG_HOME", config.constData(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").constData(), 1);
    // Tests that stayed in the old folder would write their relative file names there, so a failed
    // change ends the process.
    if (chdir(work.constData()) != 0)
        std::abort();
}
