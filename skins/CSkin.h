// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "skins/CBallImages.h"
#include "skins/SkinColors.h"

#include <QBrush>
#include <QImage>
#include <QRgb>
#include <QtGlobal>

class QString;

// The look of one skin in one place: the 7 × 12 ball pictures, the two
// information colours and the three backgrounds, every picture from the
// skin's folder where its file loads and built in otherwise. The application
// owns the current skin; the view, the frame and the dialogs only read it.
class CSkin
{
public:
    // The skin `skinName` (empty for the built-in one), its folder resolved
    // once beside the running program, for the screen's device pixel ratio.
    void Load(const QString& skinName);
    // The same from `skinFolder` for a screen of `ratio` device pixels per
    // point: above one, each picture "Name@2x.bmp" of twice the size is
    // preferred to "Name.bmp", which the view would scale up smoothly.
    void LoadFrom(const QString& skinFolder, qreal ratio = 1.0);

    CBallImages BallImages;
    // The digits of the displays and their background, which also fills the
    // view above the board. A colour that the skin's "_colors.skn" does not
    // set keeps the previous skin's; without the file both are green on black.
    QRgb InfoFore = kDefaultInfoFore;
    QRgb InfoBack = kDefaultInfoBack;
    // Tiled over the view from just above the board.
    QImage MainFrameBackground;
    // A free cell; every ball is drawn over it.
    QImage FreeTile;
    // Paints the skinned dialogs and the Options sheet; Qt::NoBrush when no
    // dialog picture loads.
    QBrush DialogBrush;
};
