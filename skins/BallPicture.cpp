// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "skins/BallPicture.h"

#include "resources/ResourceIds.h"
#include "skins/BallImageIds.h"

#include <QImage>

namespace {

QImage KeyedOut(const QImage& picture)
{
    // Plain ARGB32 gives one QRgb per pixel, as the cast below needs, with colours not yet
    // multiplied by alpha.
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            // The mask leaves alpha out, so a pixel of the key colour matches whatever its
            // opacity.
            if ((line[x] & RGB_MASK) == (kTransparentKey & RGB_MASK))
                line[x] = 0;
        }
    }
    return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage MakeBallPicture(const QImage& picture)
{
    if (picture.isNull())
        return {};
    // Keying comes before scaling, which would blend the key colour into neighbouring pixels that
    // then no longer match.
    QImage keyed = KeyedOut(picture);
    // A built-in picture drawn at twice the size is 50 × 50 on screen too.
    if (keyed.deviceIndependentSize() == QSizeF(BallImage::Size, BallImage::Size))
        return keyed;
    // scaled() counts pixels and keeps the ratio; at a ratio of 2 the result would cover only 25
    // points.
    keyed.setDevicePixelRatio(1.0);
    return keyed.scaled(BallImage::Size, BallImage::Size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
