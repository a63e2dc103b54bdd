// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CCmdTarget.h"

#include "framework/CCmdUI.h"

// Keeps one table in registration order and searches it both to run commands and to update their
// state. A handler and an update handler are separate entries, each with the other function left
// empty, and the first entry of the wanted kind whose range holds the identifier wins.
void CCmdTarget::OnCommand(int first, int last, std::function<void()> handler)
{
    Table.push_back({first, last, std::move(handler), {}});
}

void CCmdTarget::OnUpdateCommand(int first, int last, std::function<void(CCmdUI&)> update)
{
    Table.push_back({first, last, {}, std::move(update)});
}

const CCmdTarget::Entry* CCmdTarget::Find(int id, bool wantUpdate) const
{
    for (const Entry& entry : Table) {
        const bool kind = wantUpdate ? bool(entry.Update) : bool(entry.Handler);
        if (kind && id >= entry.First && id <= entry.Last)
            return &entry;
    }
    return nullptr;
}

bool CCmdTarget::OnCmdMsg(int id)
{
    const Entry* entry = Find(id, false);
    if (!entry)
        return false;
    entry->Handler();
    return true;
}

bool CCmdTarget::OnUpdateCmdUI(CCmdUI& ui) const
{
    if (const Entry* entry = Find(ui.Id, true)) {
        entry->Update(ui);
        return true;
    }
    // A plain handler is enough to claim the command; returning false would let the router go on
    // and disable it.
    return Find(ui.Id, false) != nullptr;
}
