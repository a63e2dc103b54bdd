// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QByteArray>
#include <QString>

// Built-in texts and sounds, found by their numeric ids in the program's
// resources. A missing id gives an empty result.
QString LoadString(int id);
// The string of `base` + `language` (0..2).
QString LoadLanguageString(int base, int language);
QByteArray LoadWave(int id);
// A text of the menus by its MenuTextId; empty for an id without one.
QString LoadMenuText(int id);
// A caption or control text of the dialogs by its DialogTextId; empty for an
// id without one.
QString LoadDialogText(int id);
// The help in `language` (0..2), as Markdown; empty for a language it is not
// written in.
QString LoadHelpText(int language);

// One line-feed separated field of a string resource (StringId::Document,
// a command's prompt and tooltip); empty when the field is missing.
QString LoadStringField(int id, int field);
