// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CIconArt.h"

#include "tools/assetgen/CBallPalette.h"
#include "tools/assetgen/CGlossyMaterial.h"
#include "tools/assetgen/CSphereRenderer.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace {

// Paints small icons on transparent canvases. Application places four rendered spheres in the
// quadrants of a square. Flag builds its picture from the bottom up as shadow, cloth, sheen and
// border, and leaves the cloth to PaintStripes or PaintUnionFlag. Everything in a flag is measured
// from FlagField, so the cloth, its clip and its border move together.
constexpr int FlagSize = 32;
// The field ends at x = 31, so the shadow, shifted by one pixel, ends exactly at the canvas edge
// of 32.
const QRectF FlagField(1, 6, 30, 20);

QImage ClearImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage CIconArt::Application(int size)
{
    // Red and blue on one diagonal, yellow and green on the other, as on the
    // board: four colours that no eye confuses.
    static constexpr std::array<int, 4> Colours{0, 3, 1, 2};
    QImage icon = ClearImage(size);
    QPainter painter(&icon);
    const double d = size / 2.0;
    for (int i = 0; i < 4; ++i) {
        const CGlossyMaterial material(CLinearRgb::FromColor(CBallPalette::Color(Colours[i])));
        // The remainder picks the column and the integer quotient the row: at size 32, ball 2
        // starts at (0, 16). Entries 0 and 3 of Colours thus share one diagonal.
        const QRectF ball((i % 2) * d, (i / 2) * d, d, d);
        // Each ball is rendered on a layer as large as the icon, hence the origin 0, 0. The inset
        // of 0.3 leaves a gap of 0.6 pixels between neighbours.
        painter.drawImage(0, 0, CSphereRenderer::Render(material, icon.size(), ball.adjusted(0.3, 0.3, -0.3, -0.3)));
    }
    return icon;
}

QImage CIconArt::Flag(EFlag flag)
{
    QImage icon = ClearImage(FlagSize);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(FlagField.translated(1, 1), QColor(0, 0, 0, 70));
    painter.save();
    // Cuts off the ends of the thick diagonals, which would otherwise stick out past the corners
    // of the cloth.
    painter.setClipRect(FlagField);
    switch (flag) {
    case EFlag::Russia:
        PaintStripes(painter, FlagField, {QColor(255, 255, 255), QColor(0, 57, 166), QColor(213, 43, 30)});
        break;
    case EFlag::UnitedKingdom: PaintUnionFlag(painter, FlagField); break;
    case EFlag::Germany:
        PaintStripes(painter, FlagField, {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)});
        break;
    }
    // A soft sheen, as if the cloth caught the light.
    QLinearGradient sheen(FlagField.topLeft(), FlagField.bottomRight());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, QColor(0, 0, 0, 50));
    painter.fillRect(FlagField, sheen);
    painter.restore();
    painter.setPen(QPen(QColor(40, 40, 48, 200), 1.0));
    painter.setBrush(Qt::NoBrush);
    // A pen one pixel wide is centred on its path, so the inset of half a pixel makes the border
    // cover exactly the outermost ring of the field.
    painter.drawRect(FlagField.adjusted(0.5, 0.5, -0.5, -0.5));
    return icon;
}

void CIconArt::PaintStripes(QPainter& painter, const QRectF& field, const QColor (&stripes)[3])
{
    const double h = field.height() / 3;
    for (int i = 0; i < 3; ++i)
        painter.fillRect(QRectF(field.left(), field.top() + i * h, field.width(), h), stripes[i]);
}

void CIconArt::PaintUnionFlag(QPainter& painter, const QRectF& field)
{
    const QColor blue(1, 33, 105);
    const QColor red(200, 16, 46);
    painter.save();
    painter.translate(field.topLeft());
    // From here on the flag is drawn in units of 60 x 30. On the 30 x 20 field a unit is 0.5
    // pixels wide and 0.67 high, so the upright red bar is 3 pixels thick and the level one 4.
    painter.scale(field.width() / 60, field.height() / 30);
    painter.fillRect(QRectF(0, 0, 60, 30), blue);
    const QLineF down(0, 0, 60, 30);
    const QLineF up(0, 30, 60, 0);
    painter.setPen(QPen(Qt::white, 6));
    painter.drawLine(down);
    painter.drawLine(up);
    painter.setPen(QPen(red, 2));
    painter.drawLine(down);
    painter.drawLine(up);
    // The cross comes after the diagonals to cover their meeting point, and both white bars come
    // before the red ones so that no white cuts through the red cross.
    painter.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    painter.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    painter.fillRect(QRectF(27, 0, 6, 30), red);
    painter.fillRect(QRectF(0, 12, 60, 6), red);
    painter.restore();
}
