// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CResourceWriter.h"

#include "tools/assetgen/ExactAlpha.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

// Encodes pictures in memory and stores them, along with sounds and texts, below one root folder.
// The picture writers go through Encode, where an empty array stands for failure, and all writers
// end in WriteFile, which creates folders as needed and replaces older files. ClearSkin deletes
// everything in a skin's folder, so it has to run before that skin's files are written.
QByteArray Encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        return {};
    return bytes;
}

} // namespace

// Made absolute once, so a later change of the working directory does not move the output.
CResourceWriter::CResourceWriter(const QString& resourcesFolder) : Root(QDir(resourcesFolder).absolutePath()) {}

bool CResourceWriter::WriteBitmap(int id, const QImage& image, int scale) const
{
    const QByteArray png = Encode(image.convertToFormat(QImage::Format_RGB888), "PNG");
    const QString density = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return !png.isEmpty() && WriteFile(Root.filePath(QStringLiteral("bitmap/%1%2.png").arg(id).arg(density)), png);
}

bool CResourceWriter::WriteIcon(int id, const QImage& image) const
{
    const QByteArray png = Encode(ExactAlpha::Straight(image), "PNG");
    // Only the width enters the name, so two pictures with the same id and width overwrite each
    // other.
    const QString name = QStringLiteral("icon/%1-%2.png").arg(id).arg(image.width());
    return !png.isEmpty() && WriteFile(Root.filePath(name), png);
}

bool CResourceWriter::WriteWave(int id, const QByteArray& wave) const
{
    return WriteFile(Root.filePath(QStringLiteral("wave/%1.wav").arg(id)), wave);
}

bool CResourceWriter::ClearSkin(const QString& skin) const
{
    QDir folder(SkinPath(skin, {}));
    // A folder that does not exist yet is no error. If the removal fails, the folder may be left
    // partly emptied.
    if (folder.exists() && !folder.removeRecursively())
        return false;
    return Root.mkpath(folder.path());
}

bool CResourceWriter::WriteSkinBitmap(const QString& skin, const QString& fileName, const QImage& image,
                                      int scale) const
{
    const QByteArray bmp = Encode(image.convertToFormat(QImage::Format_RGB888), "BMP");
    return !bmp.isEmpty() && WriteFile(SkinPath(skin, DensityName(fileName, scale)), bmp);
}

QString CResourceWriter::DensityName(const QString& fileName, int scale)
{
    if (scale == 1)
        return fileName;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return fileName.left(dot) + QStringLiteral("@%1x").arg(scale) + fileName.mid(dot);
}

bool CResourceWriter::WriteSkinText(const QString& skin, const QString& fileName, const QString& text) const
{
    // The file holds one byte per character, so the text must keep to Latin-1.
    return WriteFile(SkinPath(skin, fileName), text.toLatin1());
}

bool CResourceWriter::WriteFile(const QString& path, const QByteArray& data) const
{
    // Opening a file for writing does not create its folder, so that comes first.
    if (!Root.mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    // A write that stores only part of the data counts as a failure too.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

QString CResourceWriter::SkinPath(const QString& skin, const QString& fileName) const
{
    return Root.filePath(QStringLiteral("Skins/%1/%2").arg(skin, fileName));
}
