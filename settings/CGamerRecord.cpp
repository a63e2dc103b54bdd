// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "settings/CGamerRecord.h"

#include "framework/CArchive.h"
#include "framework/CodePage.h"

#include <algorithm>

// Moves one score record into or out of an archive, and decides which text such a record can hold.
// Both branches must keep the same field order, as a field is known only by its position.
// StorableName puts each character of a name to IsStorable and joins those that pass.
void CGamerRecord::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteString(Date);
        archive.WriteString(Name);
        archive.WriteString(GameTime);
        archive.WriteInt32(Score);
    } else {
        Date = archive.ReadString();
        Name = archive.ReadString();
        GameTime = archive.ReadString();
        Score = archive.ReadInt32();
    }
}

bool CGamerRecord::IsStorable(const QString& text)
{
    return FitsAnsi(text) && std::none_of(text.cbegin(), text.cend(), [](QChar letter) {
               return letter.category() == QChar::Other_Control;
           });
}

QString CGamerRecord::StorableName(const QString& name)
{
    QString kept;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const qsizetype length = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QString character = name.mid(i, length);
        if (IsStorable(character))
            kept += character;
        // Together with the loop's own step this passes both halves of a surrogate pair: one at
        // index 1 leads on to 3.
        i += length - 1;
    }
    return kept;
}
