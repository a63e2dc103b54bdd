#include "dialogs/CPlayerNameDialog.h"

#include "dialogs/DialogButtons.h"
#include "framework/DialogLayout.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"

#include <QLabel>
#include <QLineEdit>

CPlayerNameDialog::CPlayerNameDialog(QString& name, const QBrush* background, int language, QWidget* parent)
    : CBackgroundDialog(DialogId::PlayerName, background, parent), Name(name),
      Edit(qobject_cast<QLineEdit*>(GetDlgItem(*this, ControlId::PlayerNameEdit)))
{
    AttachDialogButton(OkButton, *this, EDialogButton::Ok, language);
    AttachDialogButton(CancelButton, *this, EDialogButton::Cancel, language);
    // The prompt keeps its leading and trailing blanks.
    qobject_cast<QLabel*>(GetDlgItem(*this, ControlId::PlayerNamePrompt))
        ->setText(LoadString(ForLanguage(StringId::PlayerNamePrompt, language)));
    Edit->setText(Name);
    // The player types at once; the name offered goes with the first key.
    Edit->selectAll();
    Edit->setFocus();
}

void CPlayerNameDialog::accept()
{
    Name = Edit->text();
    CBackgroundDialog::accept();
}
