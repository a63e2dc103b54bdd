// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CCommandRouter.h"

#include "framework/CCmdTarget.h"
#include "framework/CCmdUI.h"

// Offers a command or its state query to one target after another and stops at the first that
// returns true, so an earlier target hides later ones for the same identifier.
bool CCommandRouter::Dispatch(int id) const
{
    for (CCmdTarget* target : Targets)
        if (target->OnCmdMsg(id))
            return true;
    return false;
}

void CCommandRouter::Update(CCmdUI& ui) const
{
    for (const CCmdTarget* target : Targets)
        if (target->OnUpdateCmdUI(ui))
            return;
    ui.Enable(false);
}
