// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/MenuTemplates.h"

#include "resources/ResourceIds.h"

#include <algorithm>
#include <array>

namespace {

using Texts = std::array<const char*, Language::Count>;

// One item in every language: a command range with its texts, the recent
// games' placeholder, or a separator (Base 0).
struct ItemRow
{
    // The language-neutral id; ItemFor derives the id of the wanted language from it.
    int Base = 0;
    // Indexed by the language number, so the order of the texts must follow the Language values.
    Texts Text{};
    bool Grayed = false;
};

struct PopupRow
{
    Texts Title;
    std::vector<ItemRow> Items;
};

// Stateless, so one constant serves every gap between groups of items.
constexpr ItemRow kSeparator{};
constexpr ItemRow kRecentPlaceholder{
    CommandId::FirstRecentFile, {"Ранее созраненные игры", "Ранее созраненные игры", "Ранее созраненные игры"}, true};

// The menu bar from left to right; the Help popup comes last.
const std::vector<PopupRow>& MenuRows()
{
    // Rows hold base ids and all the texts side by side, so an item added here appears in the menu
    // of each language at the same place.
    static const std::vector<PopupRow> rows = {
        {{"&Файл", "&File", "&Dateien"},
         {{CommandId::NewGame, {"&Новая\tCtrl+N", "&New\tCtrl+N", "&New\tCtrl+N"}},
          {CommandId::OpenGame, {"&Загрузить...\tCtrl+O", "&Open\tCtrl+O", "&Open\tCtrl+O"}},
          {CommandId::SaveGame, {"&Сохранить\tCtrl+S", "&Save\tCtrl+S", "&Save\tCtrl+S"}},
          {CommandId::SaveGameAs, {"Сохранить в...", "Save as...", "Save as..."}},
          kSeparator,
          kRecentPlaceholder,
          kSeparator,
          {CommandId::Exit, {"&Выход\tAlt+F4", "&Exit\tAlt+F4", "&Exit\tAlt+F4"}}}},
        {{"&Игра", "&Game", "&Game"},
         {{CommandId::Undo, {"&Шаг назад\tCtrl+Z", "&Undo\tCtrl+Z", "&Undo\tCtrl+Z"}},
          kSeparator,
          {CommandId::Options, {"Параметры", "Options", "Einstellungen"}},
          kSeparator,
          {CommandId::BestPlayers, {"Таблица лидеров", "Best players", "Best players"}}}},
        {{"&Вид", "&View", "&View"},
         {{CommandId::ToggleToolBar, {"&Панель инструментов", "&Toolbal", "&Toolbal"}},
          {CommandId::ToggleStatusBar, {"&Строка состояния", "&Status", "&Status"}}}},
        {{"&Помощь", "&Help", "&Hilfe"}, {{CommandId::About, {"&О Zuvaltrin...", "&About...", "&Uber Zuvaltrin..."}}}},
    };
    return rows;
}

// Picks one language out of a row. The text pointer is copied as it is, which holds because the
// rows point to string literals.
MenuItemTemplate ItemFor(const ItemRow& row, int language)
{
    // Leaving before CommandFor keeps a separator's Id at 0, the mark by which it is known.
    if (row.Base == 0)
        return {};
    // The placeholder keeps the same id in every language, so it must bypass CommandFor.
    const bool command = row.Base != CommandId::FirstRecentFile;
    return {command ? CommandFor(row.Base, language) : row.Base, row.Text[language], row.Grayed};
}

MenuTemplate MenuFor(int language)
{
    MenuTemplate menu{ForLanguage(MenuId::Main, language), {}};
    for (const PopupRow& popup : MenuRows()) {
        PopupTemplate built{popup.Title[language], {}};
        for (const ItemRow& item : popup.Items)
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
