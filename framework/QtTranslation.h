// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

// Qt's own texts (standard buttons, file dialogs, context menus, the command
// line's headings) in the interface language: Qt's Russian translation for
// language 0, its German one for language 2, Qt's built-in English for every
// other. Without the translation installed, or before the application
// object exists, the texts stay English.
void SetQtLanguage(int language);
