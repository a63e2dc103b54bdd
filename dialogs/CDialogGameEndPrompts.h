#pragma once

#include "settings/CGameEndPrompts.h"

class CGameOptions;
class QWidget;

// The end of a game through its two dialogs, in the language and with the
// dialog brush of the settings. A name dialog that the end of the program
// closes counts as confirmed with the name it offered.
class CDialogGameEndPrompts : public CGameEndPrompts
{
public:
    explicit CDialogGameEndPrompts(const CGameOptions& options) : Options(options) {}

    bool AskPlayerName(QString& name) override;
    void ShowBestPlayers() override;

private:
    const CGameOptions& Options;
};
