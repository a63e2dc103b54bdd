#include "framework/ImageResources.h"

#include <QDir>
#include <QIcon>
#include <QImage>

QImage LoadBitmap(int id)
{
    return QImage(QStringLiteral(":/bitmap/%1.png").arg(id));
}

QIcon LoadIcon(int id)
{
    QIcon icon;
    const QDir folder(QStringLiteral(":/icon"));
    const QStringList sizes = folder.entryList({QStringLiteral("%1-*.png").arg(id)}, QDir::Files);
    for (const QString& name : sizes)
        icon.addFile(folder.filePath(name));
    return icon;
}
