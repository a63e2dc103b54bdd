// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QString>

// The questions the document framework asks the player; the main window
// answers them with its message box and file dialogs.
class CDocumentPrompts
{
public:
    enum class ESaveChoice { Save, Discard, Cancel };

    virtual ~CDocumentPrompts() = default;
    // "Save changes to <title>?"
    virtual ESaveChoice AskSaveChanges(const QString& title) = 0;
    // The path to save to, or empty when cancelled; `suggested` is the
    // current file or document name.
    virtual QString AskSavePath(const QString& suggested) = 0;
    // The saved game to open, or empty when cancelled.
    virtual QString AskOpenPath() = 0;
};
