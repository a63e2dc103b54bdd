// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CGameEvents.h"

#include "framework/CCommandRouter.h"
#include "resources/ResourceIds.h"
#include "app/CheckGameOver.h"
#include "sound/CBackgroundMusic.h"

// Only references are kept, so all five objects must outlive this one.
CGameEvents::CGameEvents(CZuvaltrinDoc& document, CGameOptions& options, CBackgroundMusic& music,
                         CGameEndPrompts& prompts, const CCommandRouter& router)
    : Document(document), Options(options), Music(music), Prompts(prompts), Router(router)
{
}

void CGameEvents::RestartMusic()
{
    Music.Restart();
}

// The leading :: selects the free function; the bare name would find this member. The next game
// starts only if that function calls the lambda.
void CGameEvents::CheckGameOver()
{
    ::CheckGameOver(Document, Options, Prompts, [this] { Router.Dispatch(CommandId::NewGame); });
}
