// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "controls/CSkinButton.h"
#include "dialogs/CLanguagePage.h"
#include "dialogs/CSoundPage.h"
#include "dialogs/CViewPage.h"
#include "framework/CPropertySheet.h"
#include "settings/CGameOptions.h"

class CSkin;

// The Options sheet: the View, Sound and Language pages over the settings,
// framed by the dialog background of `skin`, with picture buttons for OK,
// Cancel and Help. Only OK keeps what the pages changed: any other end puts
// every setting back as it was when the sheet opened.
class COptionsSheet : public CPropertySheet
{
    Q_OBJECT

public:
    // Caption: string `captionId` + Language. `skinsFolders`: where the View
    // page lists the skins.
    COptionsSheet(int captionId, CGameOptions& options, const CSkin& skin, QWidget* parent,
                  const QStringList& skinsFolders, int selectPage = 0);

    CViewPage& View() { return ViewPage; }
    CSoundPage& Sound() { return SoundPage; }
    CLanguagePage& Languages() { return LanguagePage; }

    void done(int result) override;

protected:
    void OnInitDialog() override;
    void OnHelp() override;
    void paintEvent(QPaintEvent* event) override;

private:
    CGameOptions& Options;
    const CSkin& Skin;
    // Every setting as the sheet found it.
    const CGameOptions OnOpening;
    CSkinButton OkButton;
    CSkinButton CancelButton;
    CSkinButton HelpButton;
    CViewPage ViewPage;
    CSoundPage SoundPage;
    CLanguagePage LanguagePage;
};
