// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class QObject;
class QString;

// Says `message` through a listening screen reader as an announcement from
// `object`, where the Qt in use has announcements (6.8 on). False where it
// has none: the caller then lets its focused object tell the news, which
// screen readers speak when its name changes.
bool Announce(QObject* object, const QString& message);
