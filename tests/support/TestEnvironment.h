// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

// Gives the test process a private home, configuration folder and working
// folder before Qt starts, so profiles and "score.dat" written by tests never
// reach the real user's files. Called by the test mains.
void PrepareIsolatedTestEnvironment();

// Runs the cases GoogleTest was asked for. A CTest entry that names its
// cases (zv_add_test's PARTS) fails when the filter meets none of them, so a
// renamed or removed slow case can't leave its entry passing empty.
int RunSelectedTests();
