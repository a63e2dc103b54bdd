#include "tools/contactsheet/CSkinPictures.h"

#include "tools/assetgen/CBallCatalog.h"

#include "resources/ResourceIds.h"

#include <QDir>

namespace {

const QString MainFrameBackgroundFile = QStringLiteral("MainFrameBackground.bmp");
const QString FreeTileFile = QStringLiteral("FreeTile.bmp");
const QString DialogBackgroundFile = QStringLiteral("DialogBackground.bmp");

} // namespace

CSkinPictures::CSkinPictures(const QString& folder) : Folder(folder) {}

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
    if (HasOwn(fileName))
        return QImage(QDir(Folder).filePath(fileName));
    return QImage(QStringLiteral(":/bitmap/%1.png").arg(builtInId));
}

bool CSkinPictures::HasOwn(const QString& fileName) const
{
    return !Folder.isEmpty() && !QImage(QDir(Folder).filePath(fileName)).isNull();
}
