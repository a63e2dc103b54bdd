// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QString>
#include <QStringList>

class CProfile;

// The games opened or saved last, most recent first, without duplicates,
// kept in the profile as "Recent File List"/"File1".."File<size>". A file
// that went missing stays listed until opening it fails.
class CRecentFileList
{
public:
    CRecentFileList(CProfile& profile, int size);

    const QStringList& Files() const { return Entries; }
    // Puts `path` first, dropping an older entry of it and the oldest entry
    // beyond the size.
    void Add(const QString& path);
    void Remove(const QString& path);

private:
    void Write();

    CProfile& Profile;
    int Size;
    QStringList Entries;
};
