// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <functional>
#include <vector>

class CCmdUI;

// An object with a command table: ranges of command identifiers mapped to a
// handler and, optionally, an update handler. One handler serves a whole
// range and does not look at which identifier arrived.
class CCmdTarget
{
public:
    virtual ~CCmdTarget() = default;

    // Runs the handler that the table names for `id`; false if none does.
    bool OnCmdMsg(int id);
    // True if the table names `id`, after filling `ui`: an update handler
    // sets it, a plain handler leaves the command enabled.
    bool OnUpdateCmdUI(CCmdUI& ui) const;

protected:
    void OnCommand(int first, int last, std::function<void()> handler);
    void OnUpdateCommand(int first, int last, std::function<void(CCmdUI&)> update);

private:
    struct Entry
    {
        int First;
        int Last;
        std::function<void()> Handler;
        std::function<void(CCmdUI&)> Update;
    };
    const Entry* Find(int id, bool wantUpdate) const;

    std::vector<Entry> Table;
};
