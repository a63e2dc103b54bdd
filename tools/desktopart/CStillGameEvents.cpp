// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/desktopart/CStillGameEvents.h"

void CStillGameEvents::RestartMusic() {}

void CStillGameEvents::CheckGameOver() {}
