#include "dialogs/DialogButtons.h"

#include "controls/CSkinButton.h"
#include "framework/DialogLayout.h"
#include "resources/ResourceIds.h"

#include <QDialog>

namespace {

struct SButtonPictures
{
    int ControlId;
    int Normal;
    int Pushed;
    int Mask;
};

SButtonPictures Pictures(EDialogButton kind)
{
    switch (kind) {
    case EDialogButton::Ok: return {ControlId::Ok, BitmapId::OkNormal, BitmapId::OkPushed, BitmapId::OkMask};
    case EDialogButton::Cancel:
        return {ControlId::Cancel, BitmapId::CancelNormal, BitmapId::CancelPushed, BitmapId::CancelMask};
    case EDialogButton::Help: return {ControlId::Help, BitmapId::HelpNormal, BitmapId::HelpPushed, BitmapId::HelpMask};
    }
    return {};
}

} // namespace

void AttachDialogButton(CSkinButton& button, QWidget& dialog, EDialogButton kind)
{
    const SButtonPictures pictures = Pictures(kind);
    SubclassDlgItem(button, dialog, pictures.ControlId);
    // The hovered button shows its pushed picture; disabled, its normal one.
    button.SetBitmaps(pictures.Normal, pictures.Pushed, pictures.Pushed, pictures.Normal, pictures.Mask, 0, 1, 1);
    auto* host = qobject_cast<QDialog*>(&dialog);
    if (!host)
        return;
    if (kind == EDialogButton::Ok)
        QObject::connect(&button, &CSkinButton::clicked, host, &QDialog::accept);
    else if (kind == EDialogButton::Cancel)
        QObject::connect(&button, &CSkinButton::clicked, host, &QDialog::reject);
}
