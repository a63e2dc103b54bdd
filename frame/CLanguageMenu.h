// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "frame/MenuTemplates.h"

#include <QList>
#include <QMenuBar>
#include <QStringList>

class QAction;
class QMenu;

// The menu bar of one interface language, built from its menu template.
// Every item carries its command id; the File menu's recent-file block holds
// the recent games CommandId::FirstRecentFile.. or, while there are none,
// the grayed placeholder.
class CLanguageMenu : public QMenuBar
{
    Q_OBJECT

public:
    // `menuId` must name a menu template.
    CLanguageMenu(int menuId, const QStringList& recentFiles, QWidget* parent = nullptr);

    void SetRecentFiles(const QStringList& paths);
    // The items whose state the command table decides; the grayed
    // placeholder is not among them.
    QList<QAction*> CommandActions() const;

signals:
    // A popup is about to open; its items' state is due.
    void PopupAboutToShow();

private:
    void AddItem(QMenu* popup, const MenuItemTemplate& item);

    QMenu* RecentMenu = nullptr;
    // The item after the recent-file block; entries go in before it.
    QAction* RecentEnd = nullptr;
    // Stands in for the entries while there are none; not a command.
    MenuItemTemplate PlaceholderItem;
    QAction* Placeholder = nullptr;
    QList<QAction*> RecentItems;
};
