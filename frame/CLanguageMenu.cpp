// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/CLanguageMenu.h"

#include "frame/CommandActions.h"
#include "framework/Resources.h"
#include "frame/MenuTemplates.h"
#include "resources/ResourceIds.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QProxyStyle>

namespace {

// "&1 path" for the first nine entries, "1&0 path" for the tenth; an
// ampersand in the path is shown as itself.
QString RecentFileText(int index, const QString& path)
{
    const QString number = index < 9 ? QStringLiteral("&%1").arg(index + 1) : QStringLiteral("1&0");
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return number + QLatin1Char(' ') + shown;
}

// The menu bar puts the popups after a separator at its right end where the
// style asks for menu-bar separators, as the classic desktop style does.
class CRightEndStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DrawMenuBarSeparator)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

CLanguageMenu::CLanguageMenu(int menuId, const QStringList& recentFiles, QWidget* parent) : QMenuBar(parent)
{
    // The style of the application, followed when it changes.
    auto* style = new CRightEndStyle;
    style->setParent(this);
    setStyle(style);
    const std::vector<PopupTemplate>& popups = FindMenuTemplate(menuId)->Popups;
    for (const PopupTemplate& popupTemplate : popups) {
        // The last popup, Help, stands at the right end.
        if (&popupTemplate == &popups.back())
            addSeparator();
        QMenu* popup = addMenu(LoadMenuText(popupTemplate.TitleId));
        connect(popup, &QMenu::aboutToShow, this, &CLanguageMenu::PopupAboutToShow);
        for (const MenuItemTemplate& item : popupTemplate.Items)
            AddItem(popup, item);
    }
    SetRecentFiles(recentFiles);
}

void CLanguageMenu::AddItem(QMenu* popup, const MenuItemTemplate& item)
{
    if (item.Id == 0) {
        QAction* separator = popup->addSeparator();
        if (RecentMenu == popup && !RecentEnd)
            RecentEnd = separator;
        return;
    }
    if (item.Id == CommandId::FirstRecentFile) {
        RecentMenu = popup;
        PlaceholderItem = item;
        return;
    }
    // The key hint after the tab is the item's shortcut, so a screen reader
    // names the item without it and tells the keys apart. The frame's own
    // accelerators do the work: the shortcut acts only inside the open menu.
    const QString text = LoadMenuText(item.TextId);
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    QAction* action = popup->addAction(text.left(tab));
    if (tab >= 0) {
        action->setShortcut(QKeySequence(text.mid(tab + 1), QKeySequence::PortableText));
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    SetActionCommandId(action, item.Id);
    SetCommandPrompt(action, item.Id);
}

void CLanguageMenu::SetRecentFiles(const QStringList& paths)
{
    qDeleteAll(RecentItems);
    RecentItems.clear();
    delete Placeholder;
    Placeholder = nullptr;
    if (!RecentMenu)
        return;
    if (paths.isEmpty()) {
        Placeholder = new QAction(LoadMenuText(PlaceholderItem.TextId), RecentMenu);
        SetActionCommandId(Placeholder, PlaceholderItem.Id);
        Placeholder->setEnabled(!PlaceholderItem.Grayed);
        RecentMenu->insertAction(RecentEnd, Placeholder);
        return;
    }
    for (int i = 0; i < paths.size() && i < CommandId::RecentFileCount; ++i) {
        auto* entry = new QAction(RecentFileText(i, paths[i]), RecentMenu);
        SetActionCommandId(entry, CommandId::FirstRecentFile + i);
        SetCommandPrompt(entry, CommandId::FirstRecentFile + i);
        RecentMenu->insertAction(RecentEnd, entry);
        RecentItems.append(entry);
    }
}

QList<QAction*> CLanguageMenu::CommandActions() const
{
    QList<QAction*> commands;
    for (const QAction* title : actions()) {
        if (!title->menu())
            continue; // the separator before the right end
        for (QAction* item : title->menu()->actions())
            if (ActionCommandId(item) != 0 && item != Placeholder)
                commands.append(item);
    }
    return commands;
}
