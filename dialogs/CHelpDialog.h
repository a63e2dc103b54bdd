// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "controls/CSkinButton.h"
#include "dialogs/CBackgroundDialog.h"

#include <QString>

class QTextBrowser;

// The help of the Options sheet: how to play and what each option does, in
// Russian, or in English for the English and German interfaces.
class CHelpDialog : public CBackgroundDialog
{
    Q_OBJECT

public:
    CHelpDialog(int language, const QBrush* background, QWidget* parent = nullptr);

    // The help text of `language` (Markdown); German reads the English one.
    static QString HelpText(int language);
    const QTextBrowser* Text() const { return TextView; }

private:
    CSkinButton OkButton;
    QTextBrowser* TextView;
};
