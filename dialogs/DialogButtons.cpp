// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/DialogButtons.h"

#include "controls/CSkinButton.h"
#include "framework/DialogLayout.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"

#include <QDialog>

namespace {

// Turns a button kind into a working picture button. The kind picks a row of control and bitmap
// ids; the button takes over the dialog's control with that id, gets its pictures and accessible
// texts, and is then connected to the dialog's result.
struct ButtonPictures
{
    int ControlId;
    int Normal;
    int Pushed;
    int Mask;
    int Texts; // the button's row among the names and descriptions
};

ButtonPictures Pictures(EDialogButton kind)
{
    switch (kind) {
    case EDialogButton::Ok: return {ControlId::Ok, BitmapId::OkNormal, BitmapId::OkPushed, BitmapId::OkMask, 0};
    case EDialogButton::Cancel:
        return {ControlId::Cancel, BitmapId::CancelNormal, BitmapId::CancelPushed, BitmapId::CancelMask, 1};
    case EDialogButton::Help:
        return {ControlId::Help, BitmapId::HelpNormal, BitmapId::HelpPushed, BitmapId::HelpMask, 2};
    }
    return {};
}

} // namespace

void AttachDialogButton(CSkinButton& button, QWidget& dialog, EDialogButton kind, int language)
{
    const ButtonPictures pictures = Pictures(kind);
    SubclassDlgItem(button, dialog, pictures.ControlId);
    // The hovered button shows its pushed picture; disabled, its normal one.
    button.SetBitmaps(pictures.Normal, pictures.Pushed, pictures.Pushed, pictures.Normal, pictures.Mask, 0, 1, 1);
    // Each button has a block of Language::Count strings. With three languages, OK starts at
    // offset 0, Cancel at 3 and Help at 6; the language itself is passed on separately.
    const int texts = Language::Count * pictures.Texts;
    button.setAccessibleName(LoadLanguageString(StringId::DialogButtonNames + texts, language));
    button.setAccessibleDescription(LoadLanguageString(StringId::DialogButtonDescriptions + texts, language));
    auto* host = qobject_cast<QDialog*>(&dialog);
    // On a host that isn't a QDialog the button has its pictures and texts but no connection. Help
    // gets none on either kind of host.
    if (!host)
        return;
    if (kind == EDialogButton::Ok)
        QObject::connect(&button, &CSkinButton::clicked, host, &QDialog::accept);
    else if (kind == EDialogButton::Cancel)
        QObject::connect(&button, &CSkinButton::clicked, host, &QDialog::reject);
}
