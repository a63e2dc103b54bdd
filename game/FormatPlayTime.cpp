// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "game/FormatPlayTime.h"

// Splits the seconds by whole division: 3725 gives 1 hour, 62 - 60 = 2 minutes and 5 seconds.
QString FormatPlayTime(int64_t seconds)
{
    const auto hours = static_cast<int>(seconds / 3600);
    const auto minutes = static_cast<int>(seconds / 60 - (seconds / 3600) * 60);
    const auto rest = static_cast<int>(seconds % 60);
    return QString::asprintf("%3i:%02i:%02i", hours, minutes, rest);
}
