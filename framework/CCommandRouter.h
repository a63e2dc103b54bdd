// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <vector>

class CCmdTarget;
class CCmdUI;

// Routes a command to the first target whose table names it, in the order
// given (view, document, main frame, application). A command that no table
// names is disabled.
class CCommandRouter
{
public:
    void SetTargets(std::vector<CCmdTarget*> targets) { Targets = std::move(targets); }

    // False when no target serves `id`.
    bool Dispatch(int id) const;
    void Update(CCmdUI& ui) const;

private:
    std::vector<CCmdTarget*> Targets;
};
