// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "view/CBoardAccessible.h"

#include "framework/Resources.h"
#include "game/CellCodes.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"
#include "view/CCellAccessible.h"
#include "view/CZuvaltrinView.h"

// Presents the board to assistive technology as a widget whose own children are followed by one
// child per cell, in row order. Cell interfaces are made on first request and then found again by
// their cached ids. The constructor records every cell's name and selection as the baseline; later
// calls to TellChanges compare the view with that record and send events for the differences only.
CBoardAccessible::CBoardAccessible(CZuvaltrinView* view) : QAccessibleWidget(view, QAccessible::Pane)
{
    for (int index = 0; index < kBoardCells; ++index) {
        const BoardPoint cell{index / kBoardSize, index % kBoardSize};
        ToldNames[index] = view->CellDescription(cell);
        ToldSelected[index] = view->HoldsSelection(cell);
    }
}

// Null for other objects lets QAccessible go on to its other factories.
QAccessibleInterface* CBoardAccessible::Factory(const QString&, QObject* object)
{
    auto* view = qobject_cast<CZuvaltrinView*>(object);
    return view ? new CBoardAccessible(view) : nullptr;
}

void CBoardAccessible::AnnounceCursor(CZuvaltrinView* view)
{
    if (!QAccessible::isActive())
        return;
    auto* board = dynamic_cast<CBoardAccessible*>(QAccessible::queryAccessibleInterface(view));
    if (QAccessibleInterface* cell = board ? board->CursorCell() : nullptr) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void CBoardAccessible::TellChanges(CZuvaltrinView* view, std::optional<BoardPoint> cell)
{
    if (!QAccessible::isActive())
        return;
    // The query may create the interface just now; its constructor then records the current state,
    // so no change is reported.
    auto* board = dynamic_cast<CBoardAccessible*>(QAccessible::queryAccessibleInterface(view));
    if (!board)
        return;
    if (cell) {
        board->TellChange(*cell);
        return;
    }
    for (int index = 0; index < kBoardCells; ++index)
        board->TellChange({index / kBoardSize, index % kBoardSize});
}

void CBoardAccessible::TellChange(BoardPoint cell)
{
    const int index = BoardIndex(cell);
    QString name = View()->CellDescription(cell);
    if (name != ToldNames[index]) {
        // Stored before the event goes out, so that the same change isn't told twice.
        ToldNames[index] = std::move(name);
        QAccessibleEvent event(Cell(cell), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    const bool selected = View()->HoldsSelection(cell);
    if (selected != ToldSelected[index]) {
        ToldSelected[index] = selected;
        QAccessible::State changed;
        // Marks which state changed, not its new value: it is true for a deselected cell too.
        changed.selected = true;
        QAccessibleStateChangeEvent event(Cell(cell), changed);
        QAccessible::updateAccessibility(&event);
    }
}

CZuvaltrinView* CBoardAccessible::View() const
{
    return static_cast<CZuvaltrinView*>(widget());
}

QString CBoardAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return LoadLanguageString(StringId::BoardName, KnownLanguage(View()->GameOptions().Language));
    case QAccessible::Description: {
        const QAccessibleInterface* cell = CursorCell();
        return cell ? cell->text(QAccessible::Name) : QString();
    }
    default: return QAccessibleWidget::text(t);
    }
}

int CBoardAccessible::WidgetChildren() const
{
    // Names the base class, because the virtual childCount() calls this method and would recurse
    // without end.
    return QAccessibleWidget::childCount();
}

int CBoardAccessible::childCount() const
{
    return WidgetChildren() + kBoardCells;
}

QAccessibleInterface* CBoardAccessible::Cell(BoardPoint cell) const
{
    QAccessible::Id& id = CellIds[BoardIndex(cell)];
    // The id 0 means not registered yet. Registering hands the new object to the accessibility
    // cache, which manages its lifetime.
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new CCellAccessible(View(), cell));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* CBoardAccessible::CursorCell() const
{
    const std::optional<BoardPoint> cursor = View()->CursorCell();
    return cursor ? Cell(*cursor) : nullptr;
}

QAccessibleInterface* CBoardAccessible::child(int index) const
{
    // Cells follow the widget's own children: with two of those and nine columns, index 12 is cell
    // 10, at row 1, column 1, counted from 0.
    const int cell = index - WidgetChildren();
    if (cell < 0)
        return QAccessibleWidget::child(index);
    return cell < kBoardCells ? Cell({cell / kBoardSize, cell % kBoardSize}) : nullptr;
}

int CBoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Looks only at registered cells, so a search creates no interfaces.
    for (int cell = 0; cell < kBoardCells; ++cell)
        if (CellIds[cell] != 0 && QAccessible::accessibleInterface(CellIds[cell]) == child)
            return WidgetChildren() + cell;
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* CBoardAccessible::childAt(int x, int y) const
{
    // The widget's children take precedence over cells. The point is in screen coordinates, which
    // the hit test needs mapped to the view.
    if (QAccessibleInterface* display = QAccessibleWidget::childAt(x, y))
        return display;
    const std::optional<BoardPoint> cell = View()->HitTest(View()->mapFromGlobal(QPoint(x, y)));
    return cell ? Cell(*cell) : nullptr;
}

QAccessibleInterface* CBoardAccessible::focusChild() const
{
    return View()->hasFocus() ? CursorCell() : nullptr;
}
