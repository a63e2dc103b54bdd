// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CButtonArt.h"

#include "tools/assetgen/ExactAlpha.h"
#include "tools/assetgen/FontFile.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <initializer_list>

namespace {

// Draws the dialog buttons' faces, a symbol on the left and a word beside it, and the masks that
// go with them. Layer paints both parts on a transparent picture in 30-unit-high button
// coordinates, scaled to the requested size. Picture and Mask each start from such layers and turn
// soft alpha into a yes or no with the same limit, so a change to that limit affects both.
constexpr int Height = 30;
constexpr int SymbolWidth = 28;
// Soft edges are blended with the dialog colour the buttons mostly sit on;
// fainter pixels than this stay transparent.
const QColor DialogColor(226, 229, 236);
constexpr int OpaqueFrom = 72;
const QColor ShadowGrey(128, 128, 128);

int Width(CButtonArt::EKind kind)
{
    return kind == CButtonArt::EKind::File ? 90 : 75;
}

// Open strokes through the given points.
QPainterPath Strokes(std::initializer_list<std::initializer_list<QPointF>> strokes)
{
    // Each stroke needs at least one point, since its first is read unconditionally.
    QPainterPath path;
    for (const auto& stroke : strokes) {
        path.moveTo(*stroke.begin());
        for (const QPointF& p : stroke)
            path.lineTo(p);
    }
    return path;
}

QPainterPath QuestionPath()
{
    const QPainterPath mark = FontFile::Outline(FontFile::Font(FontFile::EFace::SansBold, 25), QStringLiteral("?"));
    const QRectF bounds = mark.boundingRect();
    // Centres the glyph's real outline, not its advance box, on (14, 15), the middle of the symbol
    // area.
    return mark.translated(14 - bounds.center().x(), 15 - bounds.center().y());
}

QPainterPath FolderPath()
{
    QPainterPath folder = Strokes({{{3, 9}, {3, 7}, {10, 7}, {12, 9}, {24, 9}, {24, 23}, {3, 23}}});
    // Draws the left side, from (3, 23) back up to (3, 9).
    folder.closeSubpath();
    return folder;
}

void StrokeWithShadow(QPainter& painter, const QPainterPath& path, const QColor& color, double width)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ShadowGrey, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The passes go from back to front: shadow, body, highlight.
    painter.drawPath(path.translated(1.5, 1.5));
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(color.lighter(160), width / 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // At a width of 4.2 the highlight is 1.05 wide and shifted by 0.7 up and left, which keeps it
    // within the body's half-width of 2.1.
    painter.drawPath(path.translated(-width / 6, -width / 6));
}

void FillWithShadow(QPainter& painter, const QPainterPath& path, const QColor& color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(ShadowGrey);
    painter.drawPath(path.translated(1.5, 1.5));
    QLinearGradient shade(path.boundingRect().topLeft(), path.boundingRect().bottomLeft());
    shade.setColorAt(0, color.lighter(150));
    shade.setColorAt(1, color);
    painter.setBrush(shade);
    // Set only now, so that the shadow gets no outline.
    painter.setPen(QPen(color.darker(170), 1.0));
    painter.drawPath(path);
}

} // namespace

QImage CButtonArt::Picture(EKind kind, bool lit, int scale)
{
    const QImage layer = Layer(kind, lit, scale);
    QImage picture(layer.size(), QImage::Format_RGB888);
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb p = layer.pixel(x, y);
            // Alpha 71 becomes plain white, while 72 is kept and blended with the dialog colour,
            // as RGB888 can't hold alpha.
            picture.setPixel(x, y,
                             qAlpha(p) < OpaqueFrom ? qRgb(255, 255, 255) : ExactAlpha::Over(p, DialogColor.rgb()));
        }
    }
    return picture;
}

QImage CButtonArt::Mask(EKind kind, int scale)
{
    const QImage normal = Layer(kind, false, scale);
    const QImage lit = Layer(kind, true, scale);
    QImage mask(normal.size(), QImage::Format_RGB888);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            // The stronger alpha of the two states decides, so the black area is the union of the
            // normal and the lit shape.
            const int a = std::max(qAlpha(normal.pixel(x, y)), qAlpha(lit.pixel(x, y)));
            mask.setPixel(x, y, a < OpaqueFrom ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    return mask;
}

QImage CButtonArt::Layer(EKind kind, bool lit, int scale)
{
    QImage layer(Width(kind) * scale, Height * scale, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    PaintSymbol(painter, kind, lit);
    // The word's room is measured on the 75-unit button for all kinds: 75 - 28 - 2 = 45. The wider
    // file button therefore gets the same lettering size.
    PaintWord(painter, kind, lit, SymbolWidth, Width(EKind::Ok) - SymbolWidth - 2);
    return layer;
}

void CButtonArt::PaintSymbol(QPainter& painter, EKind kind, bool lit)
{
    switch (kind) {
    case EKind::Ok:
        StrokeWithShadow(painter, Strokes({{{5, 15}, {11, 21.5}, {23, 7}}}),
                         lit ? QColor(0, 200, 0) : QColor(0, 110, 0), 4.2);
        break;
    case EKind::Cancel:
        StrokeWithShadow(painter, Strokes({{{7, 8}, {21, 22}}, {{21, 8}, {7, 22}}}),
                         lit ? QColor(235, 0, 0) : QColor(140, 0, 0), 4.2);
        break;
    case EKind::Help: FillWithShadow(painter, QuestionPath(), lit ? QColor(30, 90, 255) : QColor(0, 50, 200)); break;
    case EKind::File: FillWithShadow(painter, FolderPath(), lit ? QColor(240, 200, 0) : QColor(128, 128, 0)); break;
    }
}

void CButtonArt::PaintWord(QPainter& painter, EKind kind, bool lit, int left, int width)
{
    const QRawFont font = WordFont(width);
    // Centred on the line's full height, ascent and descent.
    const double ascent = FontFile::Ascent(font);
    // With an ascent of 13 and a descent of 4, the 13 spare units are halved and the baseline
    // falls at 6.5 + 13 = 19.5.
    const double baseline = (Height - ascent - FontFile::Descent(font)) / 2 + ascent;
    painter.fillPath(FontFile::Outline(font, Word(kind)).translated(left, baseline),
                     lit ? QColor(220, 0, 0) : QColor(0, 0, 0));
}

QRawFont CButtonArt::WordFont(int width)
{
    // One size for every button, the largest at which all the words fit.
    QRawFont font;
    // Tries 14 down to 9 and stops at the first size where the three measured words fit; if none
    // does, the font of size 9 is returned.
    for (int size = 14; size > 8; --size) {
        font = FontFile::Font(FontFile::EFace::SansCondensedBold, size);
        bool fits = true;
        for (const EKind kind : {EKind::Ok, EKind::Cancel, EKind::Help})
            fits = fits && FontFile::Advance(font, Word(kind)) <= width;
        if (fits)
            break;
    }
    return font;
}

QString CButtonArt::Word(EKind kind)
{
    switch (kind) {
    case EKind::Ok: return QStringLiteral("Ok");
    case EKind::Cancel: return QStringLiteral("Cancel");
    case EKind::Help: return QStringLiteral("Помощь");
    case EKind::File: return QStringLiteral("Файл");
    }
    return {};
}
