// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/contactsheet/CSkinPictures.h"

#include "tools/assetgen/CBallCatalog.h"

#include "resources/ResourceIds.h"

#include <QDir>

namespace {

// Finds the pictures of one skin at one scale. Each public getter pairs a file name in the skin
// folder with a built-in id and hands both to Load, which asks HasOwn which of the two to use.
// Nothing is cached, so each call reads from the folder or the resources again.
const QString MainFrameBackgroundFile = QStringLiteral("MainFrameBackground.bmp");
const QString FreeTileFile = QStringLiteral("FreeTile.bmp");
const QString DialogBackgroundFile = QStringLiteral("DialogBackground.bmp");

} // namespace

CSkinPictures::CSkinPictures(const QString& folder, int scale) : Folder(folder), Scale(scale) {}

QImage CSkinPictures::Ball(int colour, int image) const
{
    return Load(CBallCatalog::SkinFileName(colour, image), CBallCatalog::BitmapId(colour, image));
}

QImage CSkinPictures::MainFrameBackground() const
{
    return Load(MainFrameBackgroundFile, BitmapId::MainFrameBackground);
}

QImage CSkinPictures::FreeTile() const
{
    return Load(FreeTileFile, BitmapId::FreeTile);
}

QImage CSkinPictures::DialogBackground() const
{
    return Load(DialogBackgroundFile, BitmapId::DialogBackground);
}

int CSkinPictures::OwnPictureCount() const
{
    // Only files of this object's scale count, so a skin can have a different number at 1x and at
    // 2x.
    int count = 0;
    for (const QString& file : {MainFrameBackgroundFile, FreeTileFile, DialogBackgroundFile})
        count += HasOwn(file) ? 1 : 0;
    for (int colour = 0; colour < CBallCatalog::ColourCount; ++colour)
        for (int image = 0; image < CBallCatalog::ImageCount; ++image)
            count += HasOwn(CBallCatalog::SkinFileName(colour, image)) ? 1 : 0;
    return count;
}

QImage CSkinPictures::Load(const QString& fileName, int builtInId) const
{
    // Built-in pictures carry the scale after the id and skin files before the extension, hence
    // the separate ScaledName.
    const QString density = Scale == 1 ? QString() : QStringLiteral("@%1x").arg(Scale);
    QImage picture(HasOwn(fileName) ? QDir(Folder).filePath(ScaledName(fileName))
                                    : QStringLiteral(":/bitmap/%1%2.png").arg(builtInId).arg(density));
    // A 2x picture with twice the pixels then covers the same area in painter units as the 1x one.
    picture.setDevicePixelRatio(Scale);
    return picture;
}

bool CSkinPictures::HasOwn(const QString& fileName) const
{
    // The file is decoded and not merely looked for, so a damaged picture falls back to the
    // built-in one just as an absent one does.
    return !Folder.isEmpty() && !QImage(QDir(Folder).filePath(ScaledName(fileName))).isNull();
}

QString CSkinPictures::ScaledName(const QString& fileName) const
{
    if (Scale == 1)
        return fileName;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return fileName.left(dot) + QStringLiteral("@%1x").arg(Scale) + fileName.mid(dot);
}
