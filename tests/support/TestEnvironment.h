// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

// Gives the test process a private home, configuration folder and working
// folder before Qt starts, so profiles and "score.dat" written by tests never
// reach the real user's files. Called by the test mains.
void PrepareIsolatedTestEnvironment();
