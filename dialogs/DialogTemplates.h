// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class QWidget;
struct DialogTemplate;

// The game's own dialog templates: the About dialog with the deployment's
// links and notices, the end of a game, the Options pages of every language
// and the help.

// The template `id`; null when there is none.
const DialogTemplate* FindDialogTemplate(int id);

// Lays `dialog` out from the template `templateId`. False, and nothing
// placed, when there is no such template.
bool CreateDialogControls(QWidget& dialog, int templateId);
