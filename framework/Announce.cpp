// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/Announce.h"

#include <QAccessible>
#include <QString>

bool Announce(QObject* object, const QString& message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt passes the event on only while a screen reader listens, and to an
    // installed update handler always.
    if (!message.isEmpty()) {
        QAccessibleAnnouncementEvent event(object, message);
        QAccessible::updateAccessibility(&event);
    }
    return true;
#else
    Q_UNUSED(object);
    Q_UNUSED(message);
    return false;
#endif
}
