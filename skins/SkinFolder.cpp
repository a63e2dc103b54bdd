#include "skins/SkinFolder.h"

#include "framework/ImageResources.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>

QString SkinFolder(const QString& skinName)
{
    return SkinFolderIn(QCoreApplication::applicationDirPath(), skinName);
}

QString SkinFolderIn(const QString& programFolder, const QString& skinName)
{
    return QDir::cleanPath(programFolder + QStringLiteral("/Skins/") + skinName);
}

QImage LoadSkinPicture(const QString& skinFolder, const QString& fileName, int builtInId)
{
    QImage picture(QDir(skinFolder).filePath(fileName));
    return picture.isNull() ? LoadBitmap(builtInId) : picture;
}
