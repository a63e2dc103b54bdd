// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/dialogs/FirstRunOptions.h"

#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"

// Builds a new options object on each call, so a test can change its copy freely. Fields not set
// here, such as SoundSelect and OnMusic, keep what the CGameOptions constructor gives them.
CGameOptions FirstRunOptions()
{
    CGameOptions options;
    options.BackgroundMusic = QStringLiteral("c:\\popcorn.mid");
    options.OnSound = 1;
    options.SoundRemove = 1;
    options.SoundMove = 1;
    options.BossKey = 1;
    options.IconOnTray = 1;
    options.ShowNextStep = 1;
    options.SleepMove = 40;
    options.SleepJump = 30;
    options.SleepExplosion = 50;
    options.SleepBorn = 30;
    options.Language = Language::English;
    return options;
}
