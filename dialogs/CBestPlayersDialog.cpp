// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CBestPlayersDialog.h"

#include "dialogs/DialogButtons.h"
#include "framework/DialogLayout.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"

#include <QFont>
#include <QHeaderView>
#include <QTreeView>

CBestPlayersDialog::CBestPlayersDialog(const CGameOptions& options, const QBrush* background, QWidget* parent)
    : CBackgroundDialog(DialogId::BestPlayers, background, parent),
      TheList(qobject_cast<QTreeView*>(GetDlgItem(*this, ControlId::BestPlayersList))),
      TheModel(options, options.Language)
{
    AttachDialogButton(OkButton, *this, EDialogButton::Ok, options.Language);
    InsertColumns();
    setWindowTitle(LoadString(ForLanguage(StringId::BestPlayersCaption, options.Language)));
    OkButton.setFocus();
}

// The player's column takes two fifths of the list's outer width, the
// others one fifth each. The longest date, "30,September, 2026", fits its
// fifth only in the condensed cut of the dialog font.
void CBestPlayersDialog::InsertColumns()
{
    QFont condensed = TheList->font();
    condensed.setFamily(QStringLiteral("DejaVu Sans Condensed"));
    condensed.setStretch(QFont::SemiCondensed);
    TheList->setFont(condensed);
    TheList->setModel(&TheModel);
    TheList->setSelectionBehavior(QAbstractItemView::SelectRows);
    QHeaderView* header = TheList->header();
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const int fifth = TheList->width() / 5;
    TheList->setColumnWidth(CBestPlayersModel::Player, fifth * 2);
    for (const int column : {CBestPlayersModel::Score, CBestPlayersModel::Date, CBestPlayersModel::GameTime})
        TheList->setColumnWidth(column, fifth);
    for (const int column : {CBestPlayersModel::Score, CBestPlayersModel::GameTime})
        TheList->setItemDelegateForColumn(column, &NumberDelegate);
}
