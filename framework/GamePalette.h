// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class QWidget;

// Gives `widget` and its children the style's own light palette, whatever
// the desktop's theme: the game's skinned surfaces and pictures were drawn
// for it, and a dark theme would put dark pages into light frames and dark
// text and icons onto dark ground.
void KeepGamePalette(QWidget& widget);
