// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "game/BoardPoint.h"
#include "game/CellCodes.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <QString>

#include <array>
#include <optional>

class CZuvaltrinView;

// The board view as a screen reader sees it: named in the interface
// language, its children the two displays and then the board's cells, the
// keyboard's cell the focused one; its description tells that cell. Before
// the rules are set no cell has the focus. A listener hears of every cell
// whose name or selection changed.
class CBoardAccessible : public QAccessibleWidget
{
public:
    explicit CBoardAccessible(CZuvaltrinView* view);

    // Gives every board view this interface; for QAccessible::installFactory.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);
    // Tells a listening screen reader that the keyboard's cell has the focus.
    static void AnnounceCursor(CZuvaltrinView* view);
    // Tells a listening screen reader of the cells whose name or selection
    // changed since it last heard of them: `cell` alone, or every cell.
    static void TellChanges(CZuvaltrinView* view, std::optional<BoardPoint> cell = std::nullopt);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    CZuvaltrinView* View() const;
    int WidgetChildren() const;
    QAccessibleInterface* Cell(BoardPoint cell) const;
    QAccessibleInterface* CursorCell() const;
    void TellChange(BoardPoint cell);

    // Registered with the accessibility cache at first use, 0 before.
    mutable std::array<QAccessible::Id, kBoardCells> CellIds{};
    // What the listeners were last told of each cell.
    std::array<QString, kBoardCells> ToldNames;
    std::array<bool, kBoardCells> ToldSelected{};
};
