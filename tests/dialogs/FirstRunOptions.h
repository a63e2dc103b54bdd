// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class CGameOptions;

// The settings of a first run (no profile), without touching a profile or
// the score file.
CGameOptions FirstRunOptions();
