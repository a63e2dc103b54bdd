// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CAboutDialog.h"

#include "dialogs/DialogButtons.h"
#include "framework/DialogLayout.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"

#include <QGroupBox>

// Builds on the controls that the base constructor has already created: each member is tied to its
// control by id, then given its link or caption, and the OK button receives the focus at the end.
CAboutDialog::CAboutDialog(const QBrush* background, int language, QWidget* parent)
    : CBackgroundDialog(DialogId::About, background, parent)
{
    MailLink.Attach(*this, ControlId::MailLink);
    HomeLink.Attach(*this, ControlId::HomeLink);
    // Both link strings are loaded without ForLanguage, unlike the group title below, so the
    // language argument plays no part in choosing them.
    HomeLink.SetLink(LoadString(StringId::HomePageLink));
    MailLink.SetLink(LoadString(StringId::FeedbackLink));
    AttachDialogButton(OkButton, *this, EDialogButton::Ok, language);
    qobject_cast<QGroupBox*>(GetDlgItem(*this, ControlId::FeedbackGroup))
        ->setTitle(LoadString(ForLanguage(StringId::FeedbackGroup, language)));
    OkButton.setFocus();
}
