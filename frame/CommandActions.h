// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class QAction;

// Menu items and toolbar buttons carry their command id as the action's
// data; separators and popup titles carry none (0).
int ActionCommandId(const QAction* action);
void SetActionCommandId(QAction* action, int id);
// The status-bar prompt and the tooltip from the command's string: the part
// before the line feed and the part after it. An id without a string has
// neither.
void SetCommandPrompt(QAction* action, int id);
