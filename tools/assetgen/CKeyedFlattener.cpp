// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CKeyedFlattener.h"

#include "tools/assetgen/CBallCatalog.h"
#include "tools/assetgen/ExactAlpha.h"

#include <QColor>
#include <QImage>

namespace {

// Below this opacity a pixel shows the free cell itself.
constexpr int ClearBelow = 6;

// Moves a blended colour that happens to equal the key one step of green away, so that it isn't
// keyed out. The comparison covers all 32 bits, alpha included.
QRgb AvoidKey(QRgb pixel)
{
    if (pixel != CBallCatalog::TransparentKey)
        return pixel;
    return qRgb(qRed(pixel), qGreen(pixel) + 1, qBlue(pixel));
}

} // namespace

QImage CKeyedFlattener::Flatten(const QImage& layer, const QColor& matte)
{
    const QImage source = ExactAlpha::Premultiplied(layer);
    QImage out(source.size(), QImage::Format_RGB888);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int a = qAlpha(in[x]);
            // Opacity 5 still becomes the key and 6 is blended. The key is written directly,
            // because AvoidKey would change it.
            if (a < ClearBelow) {
                out.setPixel(x, y, CBallCatalog::TransparentKey);
                continue;
            }
            // Partly opaque edge pixels take on the matte here, since the 24-bit result has no
            // alpha to keep them soft.
            out.setPixel(x, y, AvoidKey(ExactAlpha::Over(in[x], matte.rgb())));
        }
    }
    return out;
}
