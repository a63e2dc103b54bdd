// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "skins/CSkin.h"

#include "framework/ImageResources.h"
#include "resources/ResourceIds.h"
#include "skins/SkinFolder.h"
#include "skins/SkinPicture.h"

#include <QSize>
#include <QString>

void CSkin::Load(const QString& skinName)
{
    LoadFrom(SkinFolder(skinName), ScreenPixelRatio());
}

void CSkin::LoadFrom(const QString& skinFolder, qreal ratio)
{
    BallImages.Load(skinFolder, ratio);
    LoadSkinColors(skinFolder, InfoFore, InfoBack);
    // A background has no size of its own: at twice the size it is twice the
    // picture it stands in for.
    const auto background = [&](const char* file, int builtInId) {
        return LoadSkinPicture(skinFolder, QString::fromLatin1(file), builtInId, ratio, QSize());
    };
    MainFrameBackground = background("MainFrameBackground.bmp", BitmapId::MainFrameBackground);
    FreeTile = background("FreeTile.bmp", BitmapId::FreeTile);
    const QImage dialogTile = background("DialogBackground.bmp", BitmapId::DialogBackground);
    DialogBrush = dialogTile.isNull() ? QBrush() : QBrush(dialogTile);
}
