// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "settings/CGamerRecord.h"

#include "framework/CArchive.h"

// Reads or writes one record, as the archive's direction tells; both branches must keep the same
// field order, since nothing in the data marks which field comes next.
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
