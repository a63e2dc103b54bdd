// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <vector>

// One item of a popup: a command with the MenuTextId of its text, or a
// separator (Id 0).
struct MenuItemTemplate
{
    int Id = 0;
    int TextId = 0;
    // Shown disabled whatever the command table says (the recent-file
    // placeholder while the list is empty).
    bool Grayed = false;
};

struct PopupTemplate
{
    int TitleId;
    std::vector<MenuItemTemplate> Items;
};

// A menu bar: its popups from left to right. The Help popup, which the
// classic layout pushes to the right edge, comes last.
struct MenuTemplate
{
    int Id;
    std::vector<PopupTemplate> Popups;
};

// Menu MenuId::Main + language; null for an id without a menu.
const MenuTemplate* FindMenuTemplate(int id);
