#include "frame/MenuTemplates.h"

#include <algorithm>

namespace {

constexpr MenuItemTemplate kSeparator{};
constexpr MenuItemTemplate kRecentPlaceholder{kFirstRecentFileId, "Ранее созраненные игры", true};

const std::vector<MenuTemplate>& Menus()
{
    static const std::vector<MenuTemplate> menus = {
        {128,
         {{"&Файл",
           {{32800, "&Новая\tCtrl+N"},
            {32810, "&Загрузить...\tCtrl+O"},
            {32820, "&Сохранить\tCtrl+S"},
            {32830, "Сохранить в..."},
            kSeparator,
            kRecentPlaceholder,
            kSeparator,
            {32840, "&Выход\tAlt+F4"}}},
          {"&Игра",
           {{32850, "&Шаг назад\tCtrl+Z"},
            kSeparator,
            {32860, "Параметры"},
            kSeparator,
            {32870, "Таблица лидеров"}}},
          {"&Вид", {{32880, "&Панель инструментов"}, {32890, "&Строка состояния"}}},
          {"&Помощь", {{32900, "&О Zuvaltrin..."}}}}},
        {129,
         {{"&File",
           {{32801, "&New\tCtrl+N"},
            {32811, "&Open\tCtrl+O"},
            {32821, "&Save\tCtrl+S"},
            {32831, "Save as..."},
            kSeparator,
            kRecentPlaceholder,
            kSeparator,
            {32841, "&Exit\tAlt+F4"}}},
          {"&Game",
           {{32851, "&Undo\tCtrl+Z"},
            kSeparator,
            {32861, "Options"},
            kSeparator,
            {32871, "Best players"}}},
          {"&View", {{32881, "&Toolbal"}, {32891, "&Status"}}},
          {"&Help", {{32901, "&About..."}}}}},
        {130,
         {{"&Dateien",
           {{32802, "&New\tCtrl+N"},
            {32812, "&Open\tCtrl+O"},
            {32822, "&Save\tCtrl+S"},
            {32832, "Save as..."},
            kSeparator,
            kRecentPlaceholder,
            kSeparator,
            {32842, "&Exit\tAlt+F4"}}},
          {"&Game",
           {{32852, "&Undo\tCtrl+Z"},
            kSeparator,
            {32862, "Einstellungen"},
            kSeparator,
            {32872, "Best players"}}},
          {"&View", {{32882, "&Toolbal"}, {32892, "&Status"}}},
          {"&Hilfe", {{32901, "&Uber Zuvaltrin..."}}}}},
    };
    return menus;
}

} // namespace

const MenuTemplate* FindMenuTemplate(int id)
{
    const std::vector<MenuTemplate>& menus = Menus();
    const auto found =
        std::find_if(menus.begin(), menus.end(), [id](const MenuTemplate& menu) { return menu.Id == id; });
    return found == menus.end() ? nullptr : &*found;
}
