#include "dialogs/CDialogGameEndPrompts.h"

#include "dialogs/CBestPlayersDialog.h"
#include "dialogs/CPlayerNameDialog.h"
#include "settings/CGameOptions.h"
#include "skins/CSkin.h"

bool CDialogGameEndPrompts::AskPlayerName(QString& name)
{
    CPlayerNameDialog dialog(name, &Skin.DialogBrush, Options.Language);
    return dialog.exec() == QDialog::Accepted;
}

void CDialogGameEndPrompts::ShowBestPlayers()
{
    CBestPlayersDialog dialog(Options, &Skin.DialogBrush);
    dialog.exec();
}
