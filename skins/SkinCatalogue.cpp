#include "skins/SkinCatalogue.h"

#include <QDir>
#include <QString>

QStringList SkinFolderNames(const QStringList& skinsFolders)
{
    QStringList names;
    for (const QString& skins : skinsFolders)
        for (const QString& name : QDir(skins).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted))
            if (!names.contains(name))
                names.append(name);
    return names;
}
