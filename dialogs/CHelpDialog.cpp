// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CHelpDialog.h"

#include "dialogs/DialogButtons.h"
#include "framework/DialogLayout.h"
#include "resources/ResourceIds.h"

#include <QFile>
#include <QTextBrowser>

namespace {

// The help exists in Russian and English.
int HelpLanguage(int language)
{
    return language == Language::Russian ? Language::Russian : Language::English;
}

} // namespace

CHelpDialog::CHelpDialog(int language, const QBrush* background, QWidget* parent)
    : CBackgroundDialog(ForLanguage(DialogId::Help, HelpLanguage(language)), background, parent),
      TextView(new QTextBrowser(this))
{
    AttachDialogButton(OkButton, *this, EDialogButton::Ok, language);
    SubclassDlgItem(*TextView, *this, ControlId::HelpText);
    TextView->setOpenLinks(false);
    TextView->setMarkdown(HelpText(language));
}

QString CHelpDialog::HelpText(int language)
{
    QFile file(HelpLanguage(language) == Language::Russian ? QStringLiteral(":/text/help-ru.txt")
                                                           : QStringLiteral(":/text/help-en.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
