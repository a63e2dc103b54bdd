// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CLanguagePage.h"

#include "dialogs/DialogTemplates.h"
#include "framework/DialogLayout.h"
#include "framework/ImageResources.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"

#include <QComboBox>
#include <QIcon>

namespace {

constexpr QSize kFlagSize(32, 32);

} // namespace

CLanguagePage::CLanguagePage(CGameOptions& options, QWidget* parent)
    : CPropertyPage(FindDialogTemplate(DialogId::LanguagePage), parent), Options(options)
{
}

void CLanguagePage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    Languages = qobject_cast<QComboBox*>(GetDlgItem(*this, ControlId::LanguageList));
    if (!Languages)
        return;
    Languages->setIconSize(kFlagSize);
    for (int language = 0; language < Language::Count; ++language)
        Languages->addItem(LoadIcon(ForLanguage(IconId::FlagRussian, language)),
                           LoadString(ForLanguage(StringId::LanguageNames, language)), language);
    Languages->setCurrentIndex(Options.Language);
    // The list was empty when the template placed it: the flags make it taller.
    Languages->resize(Languages->width(), Languages->sizeHint().height());
}

bool CLanguagePage::OnKillActive()
{
    if (Languages && Languages->currentIndex() >= 0)
        Options.Language = Languages->currentData().toInt();
    // The German texts are shown only with a German profile; a choice of
    // Deutsch gives English.
    if (Options.Language == Language::German)
        Options.Language = Language::English;
    return CPropertyPage::OnKillActive();
}
