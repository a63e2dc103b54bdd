// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "settings/CGameEndPrompts.h"

class CGameOptions;
class CSkin;
class QWidget;

// The end of a game through its two dialogs, in the language of the settings
// and with the skin's dialog brush. A name dialog that the end of the
// program closes counts as confirmed with the name it offered.
class CDialogGameEndPrompts : public CGameEndPrompts
{
public:
    CDialogGameEndPrompts(const CGameOptions& options, const CSkin& skin) : Options(options), Skin(skin) {}

    bool AskPlayerName(QString& name, int score) override;
    void ShowBestPlayers() override;

private:
    const CGameOptions& Options;
    const CSkin& Skin;
};
