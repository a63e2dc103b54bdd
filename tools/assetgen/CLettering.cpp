// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CLettering.h"

#include "tools/assetgen/FontFile.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <vector>

namespace {

// One horizontal running-sum pass over premultiplied pixels.
void BlurRows(QImage& image, int radius)
{
    const int w = image.width();
    std::vector<QRgb> line(w);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The row is overwritten from left to right, so the averages have to read from an
        // untouched copy.
        std::copy(row, row + w, line.begin());
        for (int x = 0; x < w; ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int k = -radius; k <= radius; ++k) {
                // Places beyond the ends repeat the edge pixel: with radius 2, x = 0 reads pixels
                // 0, 0, 0, 1 and 2. The divisor is therefore the same everywhere.
                const QRgb p = line[std::clamp(x + k, 0, w - 1)];
                a += qAlpha(p);
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
            const int n = 2 * radius + 1;
            // All four sums are divided by the same number and rounded down, so no colour
            // component can exceed alpha and the pixel stays validly premultiplied.
            row[x] = qRgba(r / n, g / n, b / n, a / n);
        }
    }
}

} // namespace

// Takes the outline at a fixed size of 100 and scales it afterwards, so the result doesn't depend
// on a chosen font size. The text must have a visible outline, since bounds without width or
// height would mean a division by zero.
QPainterPath CLettering::Fit(const QString& text, const QRectF& box, double lean)
{
    const QPainterPath raw = FontFile::Outline(FontFile::Font(FontFile::EFace::SansBold, 100), text);
    // Shears x by -lean * y. As y grows downwards, a point 50 above the baseline moves 10 to the
    // right at a lean of 0.2.
    const QPainterPath leaning = QTransform(1, 0, -lean, 1, 0, 0).map(raw);
    const QRectF bounds = leaning.boundingRect();
    // The tighter direction decides: an outline of 400 x 80 in a box of 200 x 60 gives 0.5 and
    // 0.75, so it becomes 200 x 40.
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform fit;
    // The calls act on the path in reverse order: its centre moves to the origin, it is scaled
    // there, and then it moves to the centre of the box.
    fit.translate(box.center().x(), box.center().y());
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    return fit.map(leaning);
}

void CLettering::PaintMetal(QPainter& painter, const QPainterPath& path, const QColor& top, const QColor& bottom,
                            const QColor& outline)
{
    const QRectF bounds = path.boundingRect();
    QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
    fill.setColorAt(0.0, top.lighter(135));
    fill.setColorAt(0.45, top);
    // The change from one colour to the other is squeezed into a tenth of the height, which reads
    // as the horizon line of polished metal.
    fill.setColorAt(0.55, bottom);
    fill.setColorAt(1.0, bottom.lighter(125));
    painter.save();
    painter.setPen(QPen(outline, std::max(1.0, bounds.height() / 22), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
    QLinearGradient sheen(bounds.topLeft(), QPointF(bounds.left(), bounds.center().y()));
    sheen.setColorAt(0, QColor(255, 255, 255, 110));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    // Set only after the outline is drawn, because the clip would cut away the outer half of its
    // stroke.
    painter.setClipPath(path);
    painter.drawRect(bounds);
    painter.restore();
}

QImage CLettering::Glow(const QPainterPath& path, const QSize& size, const QColor& color, int radius, int scale)
{
    QImage glow(size * scale, QImage::Format_ARGB32_Premultiplied);
    glow.fill(Qt::transparent);
    {
        // The inner block ends the painter before Blur replaces the image it paints on.
        QPainter painter(&glow);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.setPen(QPen(color, radius, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(color);
        painter.drawPath(path);
    }
    // The painter's scale already enlarged the pen, but Blur counts picture pixels, so its radius
    // is scaled here.
    Blur(glow, radius * scale);
    return glow;
}

void CLettering::Blur(QImage& image, int radius)
{
    if (radius <= 0)
        return;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three passes of half the radius add up to a reach of about one and a half radii: radius 8
    // gives passes of 4 and a reach of 12.
    const int passRadius = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        BlurRows(image, passRadius);
        // Swaps rows and columns so that BlurRows can blur vertically; the second swap restores
        // the orientation.
        image = image.transformed(QTransform(0, 1, 1, 0, 0, 0));
        BlurRows(image, passRadius);
        image = image.transformed(QTransform(0, 1, 1, 0, 0, 0));
    }
}
