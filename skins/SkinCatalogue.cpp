#include "skins/SkinCatalogue.h"

#include <QDir>
#include <QString>

QStringList SkinFolderNames(const QString& skinsFolder)
{
    return QDir(skinsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
}
