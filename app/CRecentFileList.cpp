// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CRecentFileList.h"

#include "framework/CProfile.h"

namespace {

const QString kSection = QStringLiteral("Recent File List");

QString EntryName(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

CRecentFileList::CRecentFileList(CProfile& profile, int size) : Profile(profile), Size(size)
{
    for (int i = 0; i < Size; ++i) {
        const QString path = Profile.GetProfileString(kSection, EntryName(i), QString());
        if (!path.isEmpty() && !Entries.contains(path))
            Entries.append(path);
    }
}

void CRecentFileList::Add(const QString& path)
{
    Entries.removeAll(path);
    Entries.prepend(path);
    if (Entries.size() > Size)
        Entries.resize(Size);
    Write();
}

void CRecentFileList::Remove(const QString& path)
{
    if (Entries.removeAll(path) > 0)
        Write();
}

void CRecentFileList::Write()
{
    // Slots beyond the list are blanked, so a shorter list never leaves an
    // older entry behind.
    for (int i = 0; i < Size; ++i)
        Profile.WriteProfileString(kSection, EntryName(i), Entries.value(i));
}
