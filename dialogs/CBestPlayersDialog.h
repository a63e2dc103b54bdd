// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "controls/CSkinButton.h"
#include "dialogs/CBackgroundDialog.h"
#include "dialogs/CBestPlayersModel.h"
#include "dialogs/CFigurePaddingDelegate.h"

class CGameOptions;
class QBrush;
class QTreeView;

// The fifteen best results in four columns, highest score first, in the
// language of the settings and painted with the skin's dialog brush.
class CBestPlayersDialog : public CBackgroundDialog
{
    Q_OBJECT

public:
    CBestPlayersDialog(const CGameOptions& options, const QBrush* background, QWidget* parent = nullptr);

    QTreeView& List() const { return *TheList; }
    const CBestPlayersModel& Model() const { return TheModel; }

private:
    void InsertColumns();

    CSkinButton OkButton;
    QTreeView* TheList;
    CBestPlayersModel TheModel;
    CFigurePaddingDelegate NumberDelegate;
};
