// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "skins/CSkin.h"

#include <QString>

// The skin `skinName` as the game loads it beside the test program; the
// built-in look by default.
inline CSkin LoadedSkin(const QString& skinName = QString())
{
    CSkin skin;
    skin.Load(skinName);
    return skin;
}
