#include "skins/CSkin.h"

#include "resources/ResourceIds.h"
#include "skins/SkinFolder.h"

#include <QString>

void CSkin::Load(const QString& skinName)
{
    LoadFrom(SkinFolder(skinName));
}

void CSkin::LoadFrom(const QString& skinFolder)
{
    BallImages.Load(skinFolder);
    LoadSkinColors(skinFolder, InfoFore, InfoBack);
    MainFrameBackground = LoadSkinPicture(skinFolder, QStringLiteral("MainFrameBackground.bmp"), BitmapId::MainFrameBackground);
    FreeTile = LoadSkinPicture(skinFolder, QStringLiteral("FreeTile.bmp"), BitmapId::FreeTile);
    const QImage dialogTile = LoadSkinPicture(skinFolder, QStringLiteral("DialogBackground.bmp"), BitmapId::DialogBackground);
    DialogBrush = dialogTile.isNull() ? QBrush() : QBrush(dialogTile);
}
