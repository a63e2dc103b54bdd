// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CPlayerNameDialog.h"

#include "dialogs/DialogButtons.h"
#include "framework/Announce.h"
#include "framework/DialogLayout.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"

#include "settings/CGamerRecord.h"

#include <QLabel>
#include <QLineEdit>

CPlayerNameDialog::CPlayerNameDialog(QString& name, int score, const QBrush* background, int language, QWidget* parent)
    : CBackgroundDialog(DialogId::PlayerName, background, parent), Name(name),
      Edit(qobject_cast<QLineEdit*>(GetDlgItem(*this, ControlId::PlayerNameEdit))),
      FinalScore(LoadLanguageString(StringId::FinalScore, language).arg(score)),
      Offered(CGamerRecord::StorableName(name))
{
    AttachDialogButton(OkButton, *this, EDialogButton::Ok, language);
    AttachDialogButton(CancelButton, *this, EDialogButton::Cancel, language);
    // The prompt keeps its leading and trailing blanks.
    const QString prompt = LoadString(ForLanguage(StringId::PlayerNamePrompt, language));
    qobject_cast<QLabel*>(GetDlgItem(*this, ControlId::PlayerNamePrompt))->setText(prompt);
    Edit->setAccessibleName(prompt.trimmed());
    // The box has the focus as the dialog opens, so a screen reader that
    // has no announcements reads the score with it.
    Edit->setAccessibleDescription(FinalScore);
    setAccessibleDescription(FinalScore);
    // Between the edit box and the buttons, in units of the dialog.
    Note = new QLabel(LoadString(ForLanguage(StringId::NameCharacterRefused, language)), this);
    Note->setGeometry(MapDialogRect(QRect(20, 41, 145, 8), DialogBaseUnits(font())));
    Note->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Note->hide();
    connect(Edit, &QLineEdit::textChanged, this, &CPlayerNameDialog::KeepStorableCharacters);
    Edit->setText(Name);
    // The player types at once; the name offered goes with the first key.
    Edit->selectAll();
    Edit->setFocus();
}

// What the table can't hold would come back from it as '?', while the
// profile kept the real name: such characters never enter the box.
void CPlayerNameDialog::KeepStorableCharacters()
{
    const QString text = Edit->text();
    if (CGamerRecord::IsStorable(text))
        return;
    const QString kept = CGamerRecord::StorableName(text);
    // The cursor stays after what was kept of the text before it.
    const int cursor = static_cast<int>(CGamerRecord::StorableName(text.left(Edit->cursorPosition())).size());
    Edit->setText(kept);
    Edit->setCursorPosition(cursor);
    Note->show();
}

void CPlayerNameDialog::showEvent(QShowEvent* event)
{
    CBackgroundDialog::showEvent(event);
    Announce(this, FinalScore);
}

void CPlayerNameDialog::accept()
{
    // Nothing storable left of what was typed or pasted: the name offered.
    Name = Edit->text().isEmpty() && Note->isVisible() ? Offered : Edit->text();
    CBackgroundDialog::accept();
}
