#include "dialogs/CViewPage.h"

#include "dialogs/DialogTemplates.h"
#include "framework/CDataExchange.h"
#include "framework/DialogLayout.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"
#include "skins/SkinCatalogue.h"

#include <QComboBox>

CViewPage::CViewPage(CGameOptions& options, const QStringList& skinsFolders, QWidget* parent)
    : CPropertyPage(FindDialogTemplate(ForLanguage(DialogId::ViewPage, options.Language)), parent), Options(options),
      SkinsFolders(skinsFolders)
{
}

void CViewPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    Skins = qobject_cast<QComboBox*>(GetDlgItem(*this, ControlId::SkinList));
    if (!Skins)
        return;
    AddSkin(QString::fromLatin1(kBuiltInSkin), kBuiltInMark);
    for (const QString& name : SkinFolderNames(SkinsFolders))
        AddSkin(name, kSkinFolderMark);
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
    exchange.UnsignedInRange(ControlId::SleepExplosion, Options.SleepExplosion, 0, CGameOptions::kLongestDelay);
    exchange.UnsignedInRange(ControlId::SleepBorn, Options.SleepBorn, 0, CGameOptions::kLongestDelay);
}

bool CViewPage::OnKillActive()
{
    if (!CPropertyPage::OnKillActive())
        return false;
    StoreSkin();
    return true;
}

void CViewPage::AddSkin(const QString& name, int mark)
{
    int index = 0;
    while (index < Skins->count() && QString::compare(Skins->itemText(index), name, Qt::CaseInsensitive) <= 0)
        ++index;
    Skins->insertItem(index, name, mark);
}

void CViewPage::SelectSkin(const QString& name)
{
    int found = Skins->findData(kBuiltInMark);
    for (int index = Skins->count() - 1; index >= 0; --index)
        if (Skins->itemData(index).toInt() == kSkinFolderMark &&
            QString::compare(Skins->itemText(index), name, Qt::CaseInsensitive) == 0)
            found = index;
    Skins->setCurrentIndex(found);
}

void CViewPage::StoreSkin()
{
    if (!Skins || Skins->currentIndex() < 0)
        return;
    Options.SkinName = Skins->currentData().toInt() == kBuiltInMark ? QString() : Skins->currentText();
}
