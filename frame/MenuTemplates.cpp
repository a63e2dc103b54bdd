// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/MenuTemplates.h"

#include "resources/ResourceIds.h"

#include <algorithm>
#include <array>

namespace {

// One item in every language: a command range, the recent games'
// placeholder, or a separator (Base 0). The texts are in menus.txt.
struct ItemRow
{
    int Base = 0;
    bool Grayed = false;
};

using PopupRow = std::vector<ItemRow>;

constexpr ItemRow kSeparator{};
constexpr ItemRow kRecentPlaceholder{CommandId::FirstRecentFile, true};

// The menu bar from left to right; the Help popup comes last.
const std::vector<PopupRow>& MenuRows()
{
    static const std::vector<PopupRow> rows = {
        {{CommandId::NewGame},
         {CommandId::OpenGame},
         {CommandId::SaveGame},
         {CommandId::SaveGameAs},
         kSeparator,
         kRecentPlaceholder,
         kSeparator,
         {CommandId::Exit}},
        {{CommandId::Undo}, kSeparator, {CommandId::Options}, kSeparator, {CommandId::BestPlayers}},
        {{CommandId::ToggleToolBar}, {CommandId::ToggleStatusBar}},
        {{CommandId::About}},
    };
    return rows;
}

MenuItemTemplate ItemFor(const ItemRow& row, int language)
{
    if (row.Base == 0)
        return {};
    const bool command = row.Base != CommandId::FirstRecentFile;
    return {command ? CommandFor(row.Base, language) : row.Base, ForLanguage(row.Base, language), row.Grayed};
}

MenuTemplate MenuFor(int language)
{
    MenuTemplate menu{ForLanguage(MenuId::Main, language), {}};
    int place = 0;
    for (const PopupRow& popup : MenuRows()) {
        PopupTemplate built{MenuTextId::PopupTitle(language, place++), {}};
        for (const ItemRow& item : popup)
            built.Items.push_back(ItemFor(item, language));
        menu.Popups.push_back(std::move(built));
    }
    return menu;
}

} // namespace

const MenuTemplate* FindMenuTemplate(int id)
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned pointer and must not delete it.
    static const std::array<MenuTemplate, Language::Count> menus = {
        MenuFor(Language::Russian), MenuFor(Language::English), MenuFor(Language::German)};
    // Comparing ids instead of computing an index from `id` lets any unknown number end in null.
    const auto found =
        std::find_if(menus.begin(), menus.end(), [id](const MenuTemplate& menu) { return menu.Id == id; });
    return found == menus.end() ? nullptr : &*found;
}
