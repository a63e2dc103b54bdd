// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CBallCatalog.h"

#include "skins/BallImageIds.h"

// The game's own table decides the ids and names the generator writes.
int CBallCatalog::BitmapId(int colour, int image)
{
    return BallBitmapId(colour, image);
}

QString CBallCatalog::Stem(int colour)
{
    return BallFileName(colour, RestImage).chopped(int(sizeof "1.bmp") - 1);
}

QString CBallCatalog::SkinFileName(int colour, int image)
{
    return BallFileName(colour, image);
}
