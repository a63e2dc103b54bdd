// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

// Same order as for a console test program, but with a QApplication, which widgets need.
int main(int argc, char** argv)
{
    PrepareIsolatedTestEnvironment();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RunSelectedTests();
}
