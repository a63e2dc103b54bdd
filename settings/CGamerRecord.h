// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QString>

#include <cstdint>

class CArchive;

// One entry of the table of best results; the texts are display texts.
class CGamerRecord
{
public:
    // The file order: Date, Name, GameTime, Score.
    void Serialize(CArchive& archive);

    bool operator==(const CGamerRecord&) const = default;

    // Whether the table holds `text` as it is: only characters of its code
    // page, and no control characters (a NUL, a line feed, an escape).
    static bool IsStorable(const QString& text);
    // `name` without the characters the table can't hold, so that the
    // table and the profile keep the same name.
    static QString StorableName(const QString& name);

    QString Name = QStringLiteral("* * * * * * * *");
    int32_t Score = 0;
    QString Date;
    QString GameTime;
};
