// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QStringList>

#include <vector>

// Test tables write their texts as UTF-8 literals; Qt's strict string
// settings make every conversion to QString explicit, and these are it.
inline QStringList Utf8Texts(const std::vector<const char*>& texts)
{
    QStringList converted;
    converted.reserve(static_cast<qsizetype>(texts.size()));
    for (const char* text : texts)
        converted.append(QString::fromUtf8(text));
    return converted;
}
