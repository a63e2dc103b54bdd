// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "controls/CSkinButton.h"
#include "dialogs/CBackgroundDialog.h"

class QLabel;
class QLineEdit;
class QString;

// Asks for the name of the player whose game just ended. The edit box
// starts with `name` and, on OK only, is copied back into it; any name is
// accepted, an empty one too, but only in characters that the table can
// store (CGamerRecord::IsStorable): any other is left out, and a note under
// the box says so. When nothing storable is left of what was typed or
// pasted, OK takes the name offered.
// A screen reader hears the game's final score as the dialog opens, and the
// edit box is named by its prompt.
class CPlayerNameDialog : public CBackgroundDialog
{
    Q_OBJECT

public:
    CPlayerNameDialog(QString& name, int score, const QBrush* background, int language, QWidget* parent = nullptr);

    QLineEdit& NameEdit() const { return *Edit; }
    const QLabel& RefusalNote() const { return *Note; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void KeepStorableCharacters();

    QString& Name;
    CSkinButton OkButton;
    CSkinButton CancelButton;
    QLineEdit* Edit;
    QLabel* Note;
    QString FinalScore;
    // What the table can hold of the name offered.
    QString Offered;
};
