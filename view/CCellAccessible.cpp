// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "view/CCellAccessible.h"

#include "view/CZuvaltrinView.h"

#include <QWindow>

// Answers a screen reader's questions about one board cell by asking the view each time, so the
// contents, place and focus it reports are current. The QPointer turns null when the view is
// destroyed, and the queries that need the view then give null, empty or unset answers. The cell
// is a leaf below the view's own interface.
CCellAccessible::CCellAccessible(CZuvaltrinView* view, BoardPoint cell) : View(view), Cell(cell) {}

bool CCellAccessible::isValid() const
{
    return !View.isNull();
}

QObject* CCellAccessible::object() const
{
    return nullptr;
}

QWindow* CCellAccessible::window() const
{
    return View ? View->window()->windowHandle() : nullptr;
}

QAccessibleInterface* CCellAccessible::parent() const
{
    return View ? QAccessible::queryAccessibleInterface(View.data()) : nullptr;
}

QAccessibleInterface* CCellAccessible::child(int) const
{
    return nullptr;
}

int CCellAccessible::childCount() const
{
    return 0;
}

int CCellAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QAccessibleInterface* CCellAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface* CCellAccessible::focusChild() const
{
    return nullptr;
}

QString CCellAccessible::text(QAccessible::Text t) const
{
    return View && t == QAccessible::Name ? View->CellDescription(Cell) : QString();
}

void CCellAccessible::setText(QAccessible::Text, const QString&) {}

QRect CCellAccessible::rect() const
{
    if (!View)
        return {};
    const QRect cell = View->CellRect(Cell);
    // CellRect is in the view's coordinates, but accessibility clients expect screen ones; mapping
    // the corner is enough.
    return {View->mapToGlobal(cell.topLeft()), cell.size()};
}

QAccessible::Role CCellAccessible::role() const
{
    return QAccessible::Cell;
}

QAccessible::State CCellAccessible::state() const
{
    QAccessible::State state;
    state.focusable = true;
    // CursorCell is empty until the rules are set, and an empty optional equals no cell.
    state.focused = View && View->hasFocus() && View->CursorCell() == Cell;
    state.selected = View && View->HoldsSelection(Cell);
    return state;
}
