// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "view/CScreenPictures.h"

// Keeps one scaled copy per picture, found by its cache key, for a single ratio at a time; a
// returned copy stays in place until Clear() or a call that changes the ratio.
const QImage& CScreenPictures::At(const QImage& picture, qreal ratio)
{
    if (picture.isNull() || picture.devicePixelRatio() == ratio)
        return picture;
    if (ratio != Ratio) {
        Clear();
        Ratio = ratio;
    }
    QImage& scaled = Scaled[picture.cacheKey()];
    if (scaled.isNull()) {
        // A 50 × 50 picture of ratio 1 becomes 75 × 75 pixels at ratio 1.5.
        const QSize pixels = (picture.deviceIndependentSize() * ratio).toSize();
        scaled = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
    }
    return scaled;
}

void CScreenPictures::Clear()
{
    Scaled.clear();
}
