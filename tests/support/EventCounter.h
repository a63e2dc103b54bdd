// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QEvent>
#include <QObject>

// Counts the events of one type that an object receives while it lives.
class EventCounter : public QObject
{
public:
    EventCounter(QObject& object, QEvent::Type type) : Type(type) { object.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        Count += event->type() == Type;
        return false;
    }

    int Count = 0;

private:
    QEvent::Type Type;
};
