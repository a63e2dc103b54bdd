#include "skins/SkinFolder.h"

#include "framework/BoundedRead.h"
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
    const std::optional<QByteArray> bytes = ReadWholeFile(QDir(skinFolder).filePath(fileName), kMaxSkinPictureSize);
    const QImage picture = bytes ? QImage::fromData(*bytes) : QImage();
    return picture.isNull() ? LoadBitmap(builtInId) : picture;
}
