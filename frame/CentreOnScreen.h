// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class QWidget;

// Moves the top-level `window` so that its middle is the middle of its
// screen's available area (the primary screen before it is shown), its top
// left corner never beyond that area's.
void CentreOnScreen(QWidget& window);
// Moves the shown top-level `window` down and right as far as needed for
// its frame's top left corner, title bar included, to lie in its screen's
// available area.
void KeepOnScreen(QWidget& window);
