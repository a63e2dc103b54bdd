// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QImage>
#include <QtGlobal>

#include <unordered_map>

// Pictures at the screen's resolution, so that drawing them copies pixel
// for pixel. A picture of fewer device pixels per point (a skin folder's
// 50 × 50 pictures on a sharp screen) is scaled smoothly once and kept.
class CScreenPictures
{
public:
    // `picture` for a screen of `ratio` device pixels per point: itself
    // when it has that ratio, else its scaled copy.
    const QImage& At(const QImage& picture, qreal ratio);
    // Forgets the copies, before the pictures they were made from go.
    void Clear();

private:
    qreal Ratio = 1.0;
    std::unordered_map<qint64, QImage> Scaled;
};
