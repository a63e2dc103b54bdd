#pragma once

#include "settings/CGameEndPrompts.h"

// The end of a game without its dialogs: the name offered is entered as it
// stands and no list is shown.
class CDefaultGameEndPrompts : public CGameEndPrompts
{
public:
    bool AskPlayerName(QString& name) override;
    void ShowBestPlayers() override;
};
