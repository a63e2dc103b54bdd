// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/ExactAlpha.h"

#include <QImage>

namespace {

// Converts premultiplied pixels to straight alpha or lays them over a matte, one channel at a time
// in integers. The picture version first brings its input to premultiplied form, then sends each
// pixel through the pixel version. Half the divisor is added before dividing, so 64 at alpha 128
// gives 16384 / 128 = 128; alpha must not be 0 here.
int Divided(int premultiplied, int alpha)
{
    return (premultiplied * 255 + alpha / 2) / alpha;
}

// For 64 at alpha 128 over a matte of 192 this is (16320 + 24384 + 127) / 255 = 160.
int Laid(int premultiplied, int matte, int alpha)
{
    return (premultiplied * 255 + matte * (255 - alpha) + 127) / 255;
}

} // namespace

QRgb ExactAlpha::Straight(QRgb premultiplied)
{
    const int a = qAlpha(premultiplied);
    // A fully transparent pixel has no colour to recover, and dividing by its alpha would fail.
    if (a == 0)
        return qRgba(0, 0, 0, 0);
    return qRgba(Divided(qRed(premultiplied), a), Divided(qGreen(premultiplied), a), Divided(qBlue(premultiplied), a),
                 a);
}

QRgb ExactAlpha::Over(QRgb premultiplied, QRgb matte)
{
    const int a = qAlpha(premultiplied);
    return qRgb(Laid(qRed(premultiplied), qRed(matte), a), Laid(qGreen(premultiplied), qGreen(matte), a),
                Laid(qBlue(premultiplied), qBlue(matte), a));
}

QImage ExactAlpha::Premultiplied(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage ExactAlpha::Straight(const QImage& picture)
{
    const QImage source = Premultiplied(picture);
    QImage out(source.size(), QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            line[x] = Straight(in[x]);
    }
    return out;
}
