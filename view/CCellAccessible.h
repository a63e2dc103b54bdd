// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "game/BoardPoint.h"

#include <QAccessibleInterface>
#include <QPointer>

class CZuvaltrinView;

// One board cell as a screen reader sees it: its name tells what it holds.
// The accessibility cache owns it; once the view is gone it is no longer
// valid.
class CCellAccessible : public QAccessibleInterface
{
public:
    CCellAccessible(CZuvaltrinView* view, BoardPoint cell);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QPointer<CZuvaltrinView> View;
    BoardPoint Cell;
};
