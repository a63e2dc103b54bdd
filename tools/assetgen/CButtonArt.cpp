#include "tools/assetgen/CButtonArt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <initializer_list>

namespace {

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
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(25);
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF bounds = mark.boundingRect();
    return mark.translated(14 - bounds.center().x(), 15 - bounds.center().y());
}

QPainterPath FolderPath()
{
    QPainterPath folder = Strokes({{{3, 9}, {3, 7}, {10, 7}, {12, 9}, {24, 9}, {24, 23}, {3, 23}}});
    folder.closeSubpath();
    return folder;
}

void StrokeWithShadow(QPainter& painter, const QPainterPath& path, const QColor& color, double width)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ShadowGrey, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path.translated(1.5, 1.5));
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(color.lighter(160), width / 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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
            const QColor c = layer.pixelColor(x, y);
            const double a = c.alphaF();
            if (c.alpha() < OpaqueFrom) {
                picture.setPixel(x, y, qRgb(255, 255, 255));
                continue;
            }
            auto mix = [&](double top, int bottom) { return static_cast<int>(top * 255 * a + bottom * (1 - a) + 0.5); };
            picture.setPixel(x, y, qRgb(mix(c.redF(), DialogColor.red()), mix(c.greenF(), DialogColor.green()),
                                        mix(c.blueF(), DialogColor.blue())));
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
            const int a = std::max(qAlpha(normal.pixel(x, y)), qAlpha(lit.pixel(x, y)));
            mask.setPixel(x, y, a < OpaqueFrom ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    return mask;
}

QImage CButtonArt::Layer(EKind kind, bool lit, int scale)
{
    QImage layer(Width(kind) * scale, Height * scale, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    PaintSymbol(painter, kind, lit);
    PaintWord(painter, kind, lit, SymbolWidth, Width(EKind::Ok) - SymbolWidth - 2);
    return layer;
}

void CButtonArt::PaintSymbol(QPainter& painter, EKind kind, bool lit)
{
    switch (kind) {
    case EKind::Ok:
        StrokeWithShadow(painter, Strokes({{{5, 15}, {11, 21.5}, {23, 7}}}), lit ? QColor(0, 200, 0) : QColor(0, 110, 0), 4.2);
        break;
    case EKind::Cancel:
        StrokeWithShadow(painter, Strokes({{{7, 8}, {21, 22}}, {{21, 8}, {7, 22}}}), lit ? QColor(235, 0, 0) : QColor(140, 0, 0), 4.2);
        break;
    case EKind::Help:
        FillWithShadow(painter, QuestionPath(), lit ? QColor(30, 90, 255) : QColor(0, 50, 200));
        break;
    case EKind::File:
        FillWithShadow(painter, FolderPath(), lit ? QColor(240, 200, 0) : QColor(128, 128, 0));
        break;
    }
}

void CButtonArt::PaintWord(QPainter& painter, EKind kind, bool lit, int left, int width)
{
    painter.setFont(WordFont(width));
    painter.setPen(lit ? QColor(220, 0, 0) : QColor(0, 0, 0));
    painter.drawText(QRectF(left, 0, width, Height), Qt::AlignLeft | Qt::AlignVCenter, Word(kind));
}

QFont CButtonArt::WordFont(int width)
{
    // One size for every button, the largest at which all the words fit.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setBold(true);
    for (int size = 14; size > 8; --size) {
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        bool fits = true;
        for (const EKind kind : {EKind::Ok, EKind::Cancel, EKind::Help})
            fits = fits && metrics.horizontalAdvance(Word(kind)) <= width;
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
