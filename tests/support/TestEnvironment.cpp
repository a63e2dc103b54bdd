// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/support/TestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Moves the process into a temporary folder tree and runs the tests, turning an empty selection
// into a failure. The environment must be set up first, as Qt and the tests then find their
// folders through it.
void PrepareIsolatedTestEnvironment()
{
    // Lives until the process ends; QTemporaryDir removes it then.
    static QTemporaryDir root;
    // Absolute, because a relative HOME would point elsewhere after the chdir below.
    const QByteArray base = QDir(root.path()).absolutePath().toLocal8Bit();
    const QByteArray home = base + "/home";
    const QByteArray config = base + "/config";
    const QByteArray work = base + "/work";
    for (const QByteArray& dir : {home, config, work})
        QDir().mkpath(QString::fromLocal8Bit(dir));
    setenv("HOME", home.constData(), 1);
    setenv("XDG_CONFIG_HOME", config.constData(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").constData(), 1);
    if (chdir(work.constData()) != 0)
        std::abort();
}

int RunSelectedTests()
{
    const int status = RUN_ALL_TESTS();
    const std::string filter = GTEST_FLAG_GET(filter);
    // An empty filter, "*" or one that only excludes names no cases, so it may match nothing
    // without failing.
    const bool namesCases = !filter.empty() && filter != "*" && filter.front() != '-';
    if (namesCases && testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "no case matches the filter %s\n", filter.c_str());
        return 1;
    }
    return status;
}
