// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "skins/SkinCatalogue.h"

#include <QDir>
#include <QSet>
#include <QString>

// Merges the subfolder names of several folders into one list; the set only answers whether a name
// was seen, while the list keeps the order of first finding.
QStringList SkinFolderNames(const QStringList& skinsFolders)
{
    QStringList names;
    QSet<QString> found;
    for (const QString& skins : skinsFolders)
        for (const QString& name : QDir(skins).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted))
            if (!found.contains(name)) {
                found.insert(name);
                names.append(name);
            }
    return names;
}
