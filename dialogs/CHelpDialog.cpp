// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CHelpDialog.h"

#include "dialogs/DialogButtons.h"
#include "framework/DialogLayout.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"

#include <QTextBrowser>

namespace {

// The help exists in Russian and English.
int HelpLanguage(int language)
{
    // Every value but Russian, German included, becomes English. Template and text both pass
    // through here, so they can't end up in different languages.
    return language == Language::Russian ? Language::Russian : Language::English;
}

} // namespace

CHelpDialog::CHelpDialog(int language, const QBrush* background, QWidget* parent)
    : CBackgroundDialog(ForLanguage(DialogId::Help, HelpLanguage(language)), background, parent),
      TextView(new QTextBrowser(this))
{
    AttachDialogButton(OkButton, *this, EDialogButton::Ok, language);
    SubclassDlgItem(*TextView, *this, ControlId::HelpText);
    // A clicked link is not followed, so the view can't navigate away from the help text set
    // below.
    TextView->setOpenLinks(false);
    TextView->setMarkdown(HelpText(language));
}

QString CHelpDialog::HelpText(int language)
{
    return LoadHelpText(HelpLanguage(language));
}
