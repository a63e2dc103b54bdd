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

    QString Name = QStringLiteral("* * * * * * * *");
    int32_t Score = 0;
    QString Date;
    QString GameTime;
};
