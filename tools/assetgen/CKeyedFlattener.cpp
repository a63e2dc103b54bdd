#include "tools/assetgen/CKeyedFlattener.h"

#include "tools/assetgen/CBallCatalog.h"

#include <QColor>
#include <QImage>

namespace {

// Below this opacity a pixel shows the free cell itself.
constexpr int ClearBelow = 6;

int Blend(int top, int bottom, int alpha)
{
    return (top * alpha + bottom * (255 - alpha) + 127) / 255;
}

QRgb AvoidKey(QRgb pixel)
{
    if (pixel != CBallCatalog::TransparentKey)
        return pixel;
    return qRgb(qRed(pixel), qGreen(pixel) + 1, qBlue(pixel));
}

} // namespace

QImage CKeyedFlattener::Flatten(const QImage& layer, const QColor& matte)
{
    const QImage source = layer.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_RGB888);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int a = qAlpha(in[x]);
            if (a < ClearBelow) {
                out.setPixel(x, y, CBallCatalog::TransparentKey);
                continue;
            }
            const QRgb mixed = qRgb(Blend(qRed(in[x]), matte.red(), a),
                                    Blend(qGreen(in[x]), matte.green(), a),
                                    Blend(qBlue(in[x]), matte.blue(), a));
            out.setPixel(x, y, AvoidKey(mixed));
        }
    }
    return out;
}
