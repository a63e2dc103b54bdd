// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CViewPage.h"

#include "dialogs/DialogTemplates.h"
#include "framework/CDataExchange.h"
#include "framework/DialogLayout.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"
#include "skins/SkinCatalogue.h"

#include <QComboBox>

#include <algorithm>
#include <vector>

// Fills the skin list from the built-in skin and the skin folders, moves the check boxes and
// delays between the controls and the options, and writes the chosen skin back when the page is
// left. Each list entry carries a mark, which tells the built-in skin from a folder that happens
// to have the same name. The list has to be filled before a skin can be selected in it.
CViewPage::CViewPage(CGameOptions& options, const QStringList& skinsFolders, QWidget* parent)
    : CPropertyPage(FindDialogTemplate(ForLanguage(DialogId::ViewPage, options.Language)), parent), Options(options),
      SkinsFolders(skinsFolders)
{
}

void CViewPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    Skins = qobject_cast<QComboBox*>(GetDlgItem(*this, ControlId::SkinList));
    // Without the list, Skins stays null and StoreSkin leaves the skin name alone.
    if (!Skins)
        return;
    FillSkinList();
    SelectSkin(Options.SkinName);
}

void CViewPage::DoDataExchange(CDataExchange& exchange)
{
    exchange.Check(ControlId::IconOnTray, Options.IconOnTray);
    exchange.Check(ControlId::BossKey, Options.BossKey);
    exchange.Check(ControlId::ShowNextStep, Options.ShowNextStep);
    exchange.Check(ControlId::ShowMove, Options.ShowMove);
    // In this order: a refused box stops the saving of the ones after it.
    exchange.UnsignedInRange(ControlId::SleepMove, Options.SleepMove, 0, CGameOptions::kLongestDelay);
    exchange.UnsignedInRange(ControlId::SleepJump, Options.SleepJump, 0, CGameOptions::kLongestDelay);
    // Checked before SleepBorn although the page shows it below: with both out of range, this box
    // is the one refused.
    exchange.UnsignedInRange(ControlId::SleepExplosion, Options.SleepExplosion, 0, CGameOptions::kLongestDelay);
    exchange.UnsignedInRange(ControlId::SleepBorn, Options.SleepBorn, 0, CGameOptions::kLongestDelay);
}

bool CViewPage::OnKillActive()
{
    // The skin is stored only once the base class lets the page go, so a refusal leaves
    // Options.SkinName as it was.
    if (!CPropertyPage::OnKillActive())
        return false;
    StoreSkin();
    return true;
}

void CViewPage::FillSkinList()
{
    struct Entry
    {
        QString Name;
        int Mark;
    };
    std::vector<Entry> entries{{QString::fromLatin1(kBuiltInSkin), kBuiltInMark}};
    for (const QString& name : SkinFolderNames(SkinsFolders))
        entries.push_back({name, kSkinFolderMark});
    // Names alike but for letter case keep the order they were found in.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& left, const Entry& right) {
        return QString::compare(left.Name, right.Name, Qt::CaseInsensitive) < 0;
    });
    for (const Entry& entry : entries)
        Skins->addItem(entry.Name, entry.Mark);
}

void CViewPage::SelectSkin(const QString& name)
{
    // The built-in entry stands unless a folder matches. Walking backwards leaves the lowest
    // match: with matches at 2 and 3, found becomes 3, then 2.
    int found = Skins->findData(kBuiltInMark);
    for (int index = Skins->count() - 1; index >= 0; --index)
        if (Skins->itemData(index).toInt() == kSkinFolderMark
            && QString::compare(Skins->itemText(index), name, Qt::CaseInsensitive) == 0)
            found = index;
    Skins->setCurrentIndex(found);
}

void CViewPage::StoreSkin()
{
    if (!Skins || Skins->currentIndex() < 0)
        return;
    // The built-in skin is kept as an empty name, not as its caption.
    Options.SkinName = Skins->currentData().toInt() == kBuiltInMark ? QString() : Skins->currentText();
}
