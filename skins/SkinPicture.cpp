// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "skins/SkinPicture.h"

#include "framework/BoundedRead.h"
#include "framework/ImageResources.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QString>

namespace {

// Loads one skin picture with fallbacks: the skin's file, else the built-in bitmap, and on a dense
// screen a doubled file in place of either if its size fits. Files are limited in bytes before
// decoding and in side length around it.
constexpr qreal kDoubledRatio = 2.0;

bool IsAllowedSize(const QSize& size)
{
    return size.isValid() && size.width() <= kMaxSkinPictureSide && size.height() <= kMaxSkinPictureSide;
}

} // namespace

QImage DecodeSkinPicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is asked for before decoding, so a picture announcing too long a side, or no size,
    // is not decoded.
    if (!IsAllowedSize(reader.size()))
        return {};
    const QImage picture = reader.read();
    return IsAllowedSize(picture.size()) ? picture : QImage();
}

QImage ReadSkinPicture(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadWholeFile(path, kMaxSkinPictureSize);
    return bytes ? DecodeSkinPicture(*bytes) : QImage();
}

QString DoubledFileName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype stemEnd = dot < 0 ? fileName.size() : dot;
    return fileName.left(stemEnd) + QStringLiteral("@2x") + fileName.mid(stemEnd);
}

bool IsDoubledSize(const QImage& doubled, const QSize& pointSize)
{
    return !doubled.isNull() && doubled.size() == pointSize * 2;
}

QImage LoadSkinPicture(const QString& skinFolder, const QString& fileName, int builtInId, qreal ratio,
                       const QSize& pointSize)
{
    const QDir folder(skinFolder);
    QImage picture = ReadSkinPicture(folder.filePath(fileName));
    if (picture.isNull())
        picture = LoadBitmapFrom(QStringLiteral(":/bitmap"), builtInId, ratio);
    if (ratio <= 1.0)
        return picture;
    QImage doubled = ReadSkinPicture(folder.filePath(DoubledFileName(fileName)));
    // Without a given size the picture found above sets it: 40 × 30 points call for 80 × 60
    // pixels. If none was found, no doubled file can match.
    const QSize size = pointSize.isEmpty() ? picture.deviceIndependentSize().toSize() : pointSize;
    if (!IsDoubledSize(doubled, size))
        return picture;
    // Makes the doubled pixels cover the same points as the single picture.
    doubled.setDevicePixelRatio(kDoubledRatio);
    return doubled;
}
