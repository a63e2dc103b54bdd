// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

// Our own checks of a decoded skin picture: the keying and sizing of a ball
// and the test for a picture at twice the size. The picture is built from
// the bytes directly, so no time goes to the system's image decoders:
//   byte 0, 1   width and height, 1 + the byte modulo 120;
//   byte 2      the pixel format, one of kFormats;
//   byte 3      bit 0: a device pixel ratio of 2 (a built-in picture for
//               sharp screens), else 1;
//   the rest    the colour table of an indexed format, then the scan lines,
//               both taken in turn from these bytes.
#include "resources/ResourceIds.h"
#include "skins/BallImageIds.h"
#include "skins/BallPicture.h"
#include "skins/SkinPicture.h"
#include "tests/fuzz/FuzzTarget.h"

#include <QImage>
#include <QList>

#include <array>
#include <cstdlib>

namespace {

constexpr int kLargestSide = 120;
constexpr std::array kFormats{QImage::Format_RGB32,    QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                              QImage::Format_RGB888,   QImage::Format_RGB16,  QImage::Format_Grayscale8,
                              QImage::Format_Indexed8, QImage::Format_Mono};

// Hands out the bytes in turn, from the start again at the end.
class ByteSource
{
public:
    ByteSource(const uint8_t* data, size_t size) : Data(data), Size(size) {}
    uint8_t Next()
    {
        const uint8_t byte = Size == 0 ? 0 : Data[Position % Size];
        ++Position;
        return byte;
    }
    QRgb NextRgb()
    {
        const uint8_t red = Next();
        const uint8_t green = Next();
        return qRgb(red, green, Next());
    }

private:
    const uint8_t* Data;
    size_t Size;
    size_t Position = 0;
};

QImage PictureOf(const uint8_t* data, size_t size)
{
    const int width = 1 + data[0] % kLargestSide;
    const int height = 1 + data[1] % kLargestSide;
    QImage picture(width, height, kFormats[data[2] % kFormats.size()]);
    ByteSource bytes(data + 4, size - 4);
    if (picture.format() == QImage::Format_Indexed8 || picture.format() == QImage::Format_Mono) {
        QList<QRgb> table(picture.format() == QImage::Format_Mono ? 2 : 256);
        for (QRgb& colour : table)
            colour = bytes.NextRgb();
        picture.setColorTable(table);
    }
    for (int y = 0; y < height; ++y) {
        uchar* line = picture.scanLine(y);
        for (qsizetype k = 0; k < picture.bytesPerLine(); ++k)
            line[k] = bytes.Next();
    }
    picture.setDevicePixelRatio((data[3] & 1) ? 2.0 : 1.0);
    return picture;
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// A picture of a ball's size in points keeps its pixels: the key colour
// becomes transparent and every other pixel keeps its colour and alpha.
void CheckKeyedPixels(const QImage& picture, const QImage& ball)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    Check(ball.size() == source.size());
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb from = source.pixel(x, y);
            const QRgb to = ball.pixel(x, y);
            if ((from & RGB_MASK) == (kTransparentKey & RGB_MASK))
                Check(to == 0);
            else if (qAlpha(from) == 255)
                Check(to == from);
            else
                Check(qAlpha(to) == qAlpha(from));
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const QImage picture = PictureOf(data, size);
    const QSize ballSize(BallImage::Size, BallImage::Size);
    Check(IsDoubledSize(picture, ballSize) == (picture.size() == ballSize * 2));

    const QImage ball = MakeBallPicture(picture);
    Check(ball.format() == QImage::Format_ARGB32_Premultiplied);
    Check(ball.deviceIndependentSize() == QSizeF(ballSize));
    if (picture.deviceIndependentSize() == QSizeF(ballSize))
        CheckKeyedPixels(picture, ball);
    else
        Check(ball.size() == ballSize && ball.devicePixelRatio() == 1.0);
    return 0;
}
