// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "framework/CPropertyPage.h"

#include <QStringList>

class CGameOptions;
class QComboBox;

// The View page of the Options sheet: the skin, the tray icon, the boss key,
// the preview of coming balls, the move animation and the four delays.
class CViewPage : public CPropertyPage
{
    Q_OBJECT

public:
    static constexpr const char* kBuiltInSkin = "Default. /Classic/";
    // Marks of the skin list's entries.
    static constexpr int kSkinFolderMark = 0;
    static constexpr int kBuiltInMark = 1;

    // `skinsFolders`: where the skin folders are listed.
    CViewPage(CGameOptions& options, const QStringList& skinsFolders, QWidget* parent = nullptr);

    // The check boxes and the delays; with all of them accepted, the skin.
    bool OnKillActive() override;
    // Null until the page is created.
    QComboBox* SkinList() const { return Skins; }

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;

private:
    // The built-in skin and every skin folder, read once and sorted without
    // regard to letter case.
    void FillSkinList();
    // The entry called `name`, letter case ignored; else the built-in one.
    void SelectSkin(const QString& name);
    void StoreSkin();

    CGameOptions& Options;
    const QStringList SkinsFolders;
    QComboBox* Skins = nullptr;
};
