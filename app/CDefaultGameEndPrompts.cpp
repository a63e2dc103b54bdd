/*
 * Answers both end-of-game prompts at once, without waiting for a player.
 */
#include "app/CDefaultGameEndPrompts.h"

bool CDefaultGameEndPrompts::AskPlayerName(QString&)
{
    return true;
}

void CDefaultGameEndPrompts::ShowBestPlayers()
{
}
