#include "view/CBoardAccessible.h"

#include "framework/LanguageStrings.h"
#include "game/CellCodes.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"
#include "view/CCellAccessible.h"
#include "view/CZuvaltrinView.h"

CBoardAccessible::CBoardAccessible(CZuvaltrinView* view) : QAccessibleWidget(view, QAccessible::Pane)
{
}

QAccessibleInterface* CBoardAccessible::Factory(const QString&, QObject* object)
{
    auto* view = qobject_cast<CZuvaltrinView*>(object);
    return view ? new CBoardAccessible(view) : nullptr;
}

void CBoardAccessible::AnnounceCursor(CZuvaltrinView* view)
{
    if (!QAccessible::isActive())
        return;
    auto* board = static_cast<CBoardAccessible*>(QAccessible::queryAccessibleInterface(view));
    QAccessibleEvent event(board->CursorCell(), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

CZuvaltrinView* CBoardAccessible::View() const
{
    return static_cast<CZuvaltrinView*>(widget());
}

QString CBoardAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return LoadLanguageString(StringId::BoardName, View()->GameOptions().Language);
    case QAccessible::Description: return CursorCell()->text(QAccessible::Name);
    default: return QAccessibleWidget::text(t);
    }
}

int CBoardAccessible::WidgetChildren() const
{
    return QAccessibleWidget::childCount();
}

int CBoardAccessible::childCount() const
{
    return WidgetChildren() + kBoardCells;
}

QAccessibleInterface* CBoardAccessible::Cell(int row, int col) const
{
    QAccessible::Id& id = CellIds[BoardIndex(row, col)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new CCellAccessible(View(), row, col));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* CBoardAccessible::CursorCell() const
{
    const CBoardCursor& cursor = View()->Rules().Cursor();
    return Cell(cursor.Row(), cursor.Col());
}

QAccessibleInterface* CBoardAccessible::child(int index) const
{
    const int cell = index - WidgetChildren();
    if (cell < 0)
        return QAccessibleWidget::child(index);
    return cell < kBoardCells ? Cell(cell / kBoardSize, cell % kBoardSize) : nullptr;
}

int CBoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int cell = 0; cell < kBoardCells; ++cell)
        if (CellIds[cell] != 0 && QAccessible::accessibleInterface(CellIds[cell]) == child)
            return WidgetChildren() + cell;
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* CBoardAccessible::childAt(int x, int y) const
{
    if (QAccessibleInterface* display = QAccessibleWidget::childAt(x, y))
        return display;
    int row = 0;
    int col = 0;
    return View()->HitTest(View()->mapFromGlobal(QPoint(x, y)), row, col) ? Cell(row, col) : nullptr;
}

QAccessibleInterface* CBoardAccessible::focusChild() const
{
    return View()->hasFocus() ? CursorCell() : nullptr;
}
