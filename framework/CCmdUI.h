// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

// The user-interface state of one command (menu item or toolbar button) as
// its update handler sets it.
class CCmdUI
{
public:
    explicit CCmdUI(int id) : Id(id) {}

    void Enable(bool enabled = true) { Enabled = enabled; }
    // 0 clear, 1 checked (a pressed toolbar button).
    void SetCheck(int check = 1) { Check = check; }

    int Id;
    bool Enabled = true;
    int Check = 0;
};
