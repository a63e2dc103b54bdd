// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// Isolates the environment before the core application exists, then lets GoogleTest take its flags
// before the tests run.
int main(int argc, char** argv)
{
    PrepareIsolatedTestEnvironment();
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RunSelectedTests();
}
