// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/COptionsSheet.h"

#include "dialogs/CHelpDialog.h"
#include "dialogs/DialogButtons.h"
#include "framework/GamePalette.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "skins/CSkin.h"

#include <QPainter>

// Lets three pages edit the caller's settings directly and undoes their work unless the sheet is
// accepted. OnOpening is copied in the initializer list, ahead of the pages because it is declared
// before them, and done() writes it back. The caller's settings and skin are held by reference and
// must outlive the sheet.
COptionsSheet::COptionsSheet(int captionId, CGameOptions& options, const CSkin& skin, QWidget* parent,
                             const QStringList& skinsFolders, int selectPage)
    : CPropertySheet(LoadString(ForLanguage(captionId, options.Language)), parent, selectPage), Options(options),
      Skin(skin), OnOpening(options), ViewPage(options, skinsFolders), SoundPage(options), LanguagePage(options)
{
    // The pages sit in the skinned sheet.
    KeepGamePalette(*this);
    AddPage(&ViewPage);
    AddPage(&SoundPage);
    AddPage(&LanguagePage);
}

void COptionsSheet::OnInitDialog()
{
    AttachDialogButton(OkButton, *this, EDialogButton::Ok, Options.Language);
    AttachDialogButton(CancelButton, *this, EDialogButton::Cancel, Options.Language);
    AttachDialogButton(HelpButton, *this, EDialogButton::Help, Options.Language);
    // The pictures carry the words.
    for (CSkinButton* button : {&OkButton, &CancelButton, &HelpButton})
        button->setText(QString());
    connect(&HelpButton, &QAbstractButton::clicked, this, [this] { OnHelp(); });
    OkButton.setDefault(true);
}

void COptionsSheet::OnHelp()
{
    CHelpDialog help(Options.Language, &Skin.DialogBrush, this);
    help.exec();
}

void COptionsSheet::done(int result)
{
    // The pages may already have written to Options, as LanguagePage does when it is left, so
    // closing without OK has to restore everything. It happens before the base class ends the
    // dialog, so whoever waits for the result finds the old settings.
    if (result != QDialog::Accepted)
        Options = OnOpening;
    CPropertySheet::done(result);
}

void COptionsSheet::paintEvent(QPaintEvent* event)
{
    // A skin without a dialog brush leaves the painting to the base class, since filling with
    // NoBrush would draw nothing.
    if (Skin.DialogBrush.style() == Qt::NoBrush) {
        CPropertySheet::paintEvent(event);
        return;
    }
    QPainter(this).fillRect(rect(), Skin.DialogBrush);
}
