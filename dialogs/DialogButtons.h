// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class CSkinButton;
class QWidget;

// The picture buttons of the dialogs.
enum class EDialogButton { Ok, Cancel, Help };

// Puts `button` in the place of the dialog's OK (1), Cancel (2) or Help (9)
// button with its pictures, at the size of its mask with a raised edge and
// the focus rectangle one pixel in. OK accepts a QDialog, Cancel rejects it.
// A screen reader hears its name and what it does in `language` (0..2).
void AttachDialogButton(CSkinButton& button, QWidget& dialog, EDialogButton kind, int language);
