// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CDialogGameEndPrompts.h"

#include "dialogs/CBestPlayersDialog.h"
#include "dialogs/CPlayerNameDialog.h"
#include "settings/CGameOptions.h"
#include "skins/CSkin.h"

bool CDialogGameEndPrompts::AskPlayerName(QString& name, int score)
{
    CPlayerNameDialog dialog(name, score, &Skin.DialogBrush, Options.Language);
    if (dialog.exec() == QDialog::Accepted)
        return true;
    // A dialog still open was not answered but ended with the program (a
    // logout or a kill): the result goes in under the name it offered, the
    // one confirmed last.
    return dialog.isVisible();
}

void CDialogGameEndPrompts::ShowBestPlayers()
{
    CBestPlayersDialog dialog(Options, &Skin.DialogBrush);
    dialog.exec();
}
