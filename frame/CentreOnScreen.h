// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class QWidget;

// Moves the top-level `window` so that its middle is the middle of its
// screen (the primary screen before it is shown).
void CentreOnScreen(QWidget& window);
