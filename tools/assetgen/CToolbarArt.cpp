// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CToolbarArt.h"

#include "tools/assetgen/CLettering.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

// Builds a strip of six toolbar buttons side by side, in one of two ways chosen by the scale. At
// scale 1 it copies letter grids pixel by pixel; at other scales it calls one painting function
// per button, each drawing the same subject as vector shapes in 16 x 15 units. Both ways take
// their colours from the same letter palette, and both list the buttons in the same order, which
// must be kept in step so that a button does not change its picture with the scale.
constexpr int ButtonWidth = 16;
constexpr int ButtonHeight = 15;

using CPixelArt = std::array<const char*, ButtonHeight>;

// '.' is the button face; the other letters pick colours of the palette.
QRgb PaletteColor(char key)
{
    switch (key) {
    case 'k': return qRgb(0, 0, 0);
    case 'm': return qRgb(128, 0, 0);
    case 'G': return qRgb(0, 128, 0);
    case 'o': return qRgb(128, 128, 0);
    case 'n': return qRgb(0, 0, 128);
    case 'p': return qRgb(128, 0, 128);
    case 't': return qRgb(0, 128, 128);
    case 'g': return qRgb(128, 128, 128);
    case 'r': return qRgb(255, 0, 0);
    case 'L': return qRgb(0, 255, 0);
    case 'y': return qRgb(255, 255, 0);
    case 'b': return qRgb(0, 0, 255);
    case 'c': return qRgb(0, 255, 255);
    case 'w': return qRgb(255, 255, 255);
    // Letters without a case, '.' among them, come out as button grey.
    default: return qRgb(192, 192, 192);
    }
}

// The pictures are drawn one row of pixels a line.
// clang-format off
constexpr CPixelArt BlankPage{
    "................",
    "...kkkkkkkk.....",
    "...kwwwwwwkk....",
    "...kwwwwwwkwk...",
    "...kwwwwwwkwwk..",
    "...kwwwwwwkkkkk.",
    "...kwwwwwwwwwgk.",
    "...kwwwwwwwwwgk.",
    "...kwwwwwwwwwgk.",
    "...kwwwwwwwwwgk.",
    "...kwwwwwwwwwgk.",
    "...kwwwwwwwwwgk.",
    "...kwgggggggggk.",
    "...kkkkkkkkkkkk.",
    "................",
};

// Each picture needs all 15 rows of 16 characters, because PixelStrip indexes them without
// checking. The compiler rejects a surplus row, but a left-out one would become a null pointer.
constexpr CPixelArt OpenFolder{
    "................",
    "..........kkk...",
    ".........k...k.k",
    ".kkkk.........kk",
    "kyyyyk.......kkk",
    "kyoooykkkkkkkk..",
    "kooooooooooook..",
    "koookkkkkkkkkkkk",
    "koookwyyyyyyyyyk",
    "kookwyyyyyyyyyk.",
    "kokyyyyyyyyyyk..",
    "kkyyyyyyyyyyk...",
    "kkkkkkkkkkkk....",
    "................",
    "................",
};

constexpr CPixelArt Diskette{
    "................",
    ".kkkkkkkkkkkkk..",
    ".kngwwwwwwgngnk.",
    ".kngwwwwnnwgnnk.",
    ".kngwwwwnnwgnnk.",
    ".kngwwwwnnwgnnk.",
    ".knnggggggggnnk.",
    ".knnnnnnnnnnnnk.",
    ".knwwwwwwwwwwnk.",
    ".knwggggggggwnk.",
    ".knwwwwwwwwwwnk.",
    ".knwggggggggwnk.",
    ".knwwwwwwwwwwnk.",
    ".kkkkkkkkkkkkkk.",
    "................",
};

constexpr CPixelArt BackArrow{
    "................",
    "................",
    "....n...........",
    "...nbn..........",
    "..nbcnnnnnnn....",
    ".nbcccccccccnn..",
    "nbbbbbbbbbbbbbn.",
    ".nbbbbnnnnnnbbbn",
    "..nbbn......nbbn",
    "...nbn.......nbn",
    "....n........nbn",
    "............nbbn",
    "..........nnbbn.",
    "..........nbbn..",
    "..........nnn...",
};

// The two waves cross the middle row in columns 12 and 15, and the arcs of PaintLoudspeaker pass
// through the centres of the same columns.
constexpr CPixelArt Loudspeaker{
    "................",
    ".......kk.......",
    "......kgk....k..",
    ".....kwgk.k...k.",
    ".kkkkwwgk..k..k.",
    ".kwwkwwgk...k..k",
    ".kwgkwwgk...k..k",
    ".kwgkwwgk...k..k",
    ".kwgkwwgk...k..k",
    ".kggkwwgk...k..k",
    ".kkkkwwgk..k..k.",
    ".....kwgk.k...k.",
    "......kgk....k..",
    ".......kk.......",
    "................",
};

constexpr CPixelArt QuestionMark{
    "................",
    ".....nnnnnn.....",
    "....nbbcbbbn....",
    "...nbbnnnnbbn...",
    "...nbbn..nbbn...",
    "....nn...nbbn...",
    ".........nbbn...",
    ".......nnbbn....",
    "......nbbbn.....",
    "......nbbn......",
    ".......nn.......",
    "......nnnn......",
    "......nbbn......",
    "......nnnn......",
    "................",
};
// clang-format on

constexpr std::array<const CPixelArt*, 6> Buttons{&BlankPage, &OpenFolder,  &Diskette,
                                                  &BackArrow, &Loudspeaker, &QuestionMark};

} // namespace

// Either way the strip measures 96 x 15 times the scale, so a caller finds button b at 16 * b *
// scale.
QImage CToolbarArt::Strip(int scale)
{
    return scale == 1 ? PixelStrip() : PaintedStrip(scale);
}

QImage CToolbarArt::PixelStrip()
{
    QImage strip(ButtonWidth * static_cast<int>(Buttons.size()), ButtonHeight, QImage::Format_RGB888);
    // Every pixel is written, so the strip needs no fill beforehand. For b = 2, x = 3, y = 2 the
    // pixel in column 35 takes the diskette's letter 'g', a mid grey.
    for (std::size_t b = 0; b < Buttons.size(); ++b)
        for (int y = 0; y < ButtonHeight; ++y)
            for (int x = 0; x < ButtonWidth; ++x)
                strip.setPixel(static_cast<int>(b) * ButtonWidth + x, y, PaletteColor((*Buttons[b])[y][x]));
    return strip;
}

namespace {

// The palette's colours by name, as the pixel art's letters pick them.
const QColor Black(PaletteColor('k'));
const QColor Navy(PaletteColor('n'));
const QColor Blue(PaletteColor('b'));
const QColor Cyan(PaletteColor('c'));
const QColor Olive(PaletteColor('o'));
const QColor Yellow(PaletteColor('y'));
const QColor Grey(PaletteColor('g'));
const QColor White(PaletteColor('w'));
// Takes the palette's default branch, the same grey that '.' gives in the pixel art.
const QColor Face(PaletteColor('.'));

// A one-pixel outline, as the small pictures have, but drawn as a shape.
QPen Outline(const QColor& color, double width = 1.0)
{
    // A line of width 1 centred on 1.5 covers exactly 1 to 2, one whole pixel row of the small
    // picture. The square cap carries open ends on by half the width, and the miter join keeps
    // corners sharp.
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// The list must not be empty, as its first point is read unconditionally. Closing the path joins
// the last corner to the first instead of leaving two capped ends; an open path can still be
// filled, but the missing side gets no stroke.
QPainterPath Polyline(std::initializer_list<QPointF> points, bool closed)
{
    QPainterPath path;
    path.moveTo(*points.begin());
    for (const QPointF& p : points)
        path.lineTo(p);
    if (closed)
        path.closeSubpath();
    return path;
}

} // namespace

QImage CToolbarArt::PaintedStrip(int scale)
{
    using CPainting = void (*)(QPainter&);
    // Same order as Buttons.
    constexpr std::array<CPainting, 6> Paintings{&PaintPage,      &PaintFolder,      &PaintDiskette,
                                                 &PaintBackArrow, &PaintLoudspeaker, &PaintQuestionMark};
    QImage strip(ButtonWidth * static_cast<int>(Paintings.size()) * scale, ButtonHeight * scale, QImage::Format_RGB888);
    // The paintings cover only part of each button, so the face colour has to be there first.
    strip.fill(Face);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    for (std::size_t b = 0; b < Paintings.size(); ++b) {
        // Restoring undoes the shift, which would otherwise add up from button to button, and
        // drops the pen and brush left behind. The shift is in unscaled units: button 2 at scale 3
        // starts at pixel 96.
        painter.save();
        painter.translate(static_cast<double>(b) * ButtonWidth, 0);
        Paintings[b](painter);
        painter.restore();
    }
    return strip;
}

// Coordinates below are those of the 16 x 15 picture; a line through the
// middle of a pixel row or column lies on a half.
void CToolbarArt::PaintPage(QPainter& painter)
{
    const QPainterPath sheet = Polyline({{3.5, 1.5}, {10.5, 1.5}, {14.5, 5.5}, {14.5, 13.5}, {3.5, 13.5}}, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(White);
    painter.drawPath(sheet);
    // A soft shade along the right and the bottom edge, inside the sheet.
    painter.setPen(Outline(Grey, 0.75));
    // Drawn between the fill and the outline. At width 0.75 around 13.6 it ends at 13.975, just
    // short of the outline, which begins at 14.
    painter.drawPath(Polyline({{13.6, 6.2}, {13.6, 12.6}, {4.4, 12.6}}, false));
    painter.setPen(Outline(Black));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(sheet);
    painter.setBrush(White);
    // The folded corner is left open so that only its two inner edges are stroked; the slanting
    // one already belongs to the sheet's outline.
    painter.drawPath(Polyline({{10.5, 1.5}, {10.5, 5.5}, {14.5, 5.5}}, false));
}

void CToolbarArt::PaintFolder(QPainter& painter)
{
    painter.setPen(Outline(Black));
    painter.setBrush(Olive);
    painter.drawPath(
        Polyline({{0.5, 4.5}, {1.5, 3.5}, {4.5, 3.5}, {5.5, 4.5}, {13.5, 4.5}, {13.5, 12.5}, {0.5, 12.5}}, true));
    painter.setBrush(Yellow);
    // The front flap comes after the back and covers its lower part, sharing the bottom edge at
    // 12.5. Its slant makes the folder look open.
    painter.drawPath(Polyline({{3.5, 7.5}, {15.5, 7.5}, {12.5, 12.5}, {0.5, 12.5}}, true));
    painter.setPen(Outline(White, 0.75));
    painter.drawLine(QPointF(4.2, 8.4), QPointF(14, 8.4));
    // The arrow that swings the folder open.
    painter.setPen(Outline(Black));
    painter.setBrush(Qt::NoBrush);
    QPainterPath swing;
    swing.moveTo(9.5, 2.5);
    // The control point is not on the curve: the arc peaks at y = 1.35, inside the picture.
    swing.quadTo(12, 0.2, 14.5, 2.5);
    painter.drawPath(swing);
    painter.setBrush(Black);
    painter.drawPath(Polyline({{15.5, 1.5}, {15.5, 4.0}, {13.0, 4.0}}, true));
}

void CToolbarArt::PaintDiskette(QPainter& painter)
{
    painter.setPen(Outline(Black));
    painter.setBrush(Navy);
    painter.drawPath(Polyline({{1.5, 1.5}, {14.5, 1.5}, {14.5, 13.5}, {1.5, 13.5}}, true));
    painter.setPen(Qt::NoPen);
    // The shutter with its slot, and the white label with two lines.
    painter.setBrush(White);
    // Without a pen the rectangles keep their exact size, so the label further down ends at 13,
    // right where the body's outline begins.
    painter.drawRect(QRectF(3.5, 2, 7, 4.5));
    painter.setBrush(Grey);
    painter.drawRect(QRectF(3.5, 6, 7, 0.75));
    painter.setBrush(Navy);
    painter.drawRect(QRectF(8, 2.5, 1.6, 3));
    painter.setBrush(White);
    painter.drawRect(QRectF(3, 8, 10, 5));
    // The pen was switched off for the rectangles and has to come back for the lines.
    painter.setPen(Outline(Grey, 0.75));
    painter.drawLine(QPointF(4, 9.6), QPointF(12, 9.6));
    painter.drawLine(QPointF(4, 11.4), QPointF(12, 11.4));
}

void CToolbarArt::PaintBackArrow(QPainter& painter)
{
    // A hook: the head points left, the shaft runs right and bends down.
    QPainterPath arrow;
    // Starts at the tip. The head spreads 3.9 and the shaft 1.7 to either side of y = 6.5.
    arrow.moveTo(0.6, 6.5);
    arrow.lineTo(4.5, 2.6);
    arrow.lineTo(4.5, 4.8);
    arrow.lineTo(10.5, 4.8);
    arrow.cubicTo(14.8, 4.8, 15.8, 8.8, 15.2, 10.5);
    // The tail narrows to a point at (11.5, 14.4), and the next curve returns along the inside of
    // the bend.
    arrow.cubicTo(14.8, 12.2, 13.5, 13.6, 11.5, 14.4);
    arrow.cubicTo(13.2, 12.2, 13.4, 8.2, 10.5, 8.2);
    arrow.lineTo(4.5, 8.2);
    arrow.lineTo(4.5, 10.4);
    arrow.closeSubpath();
    // The light runs out at y = 6, halfway down the gradient, so the lower half of the shaft and
    // the whole tail are plain blue.
    QLinearGradient light(QPointF(0, 3), QPointF(0, 9));
    light.setColorAt(0, Cyan);
    light.setColorAt(0.5, Blue);
    light.setColorAt(1, Blue);
    painter.setPen(Outline(Navy, 0.9));
    painter.setBrush(light);
    painter.drawPath(arrow);
}

void CToolbarArt::PaintLoudspeaker(QPainter& painter)
{
    painter.setPen(Outline(Black));
    painter.setBrush(White);
    painter.drawRect(QRectF(1.5, 4.5, 3, 6));
    // Shares the edge at x = 4.5 with the box, so the two outlines fall on one line.
    painter.drawPath(Polyline({{4.5, 4.5}, {8.5, 1.5}, {8.5, 13.5}, {4.5, 10.5}}, true));
    painter.setPen(Outline(Grey, 0.75));
    painter.drawLine(QPointF(7.6, 3.4), QPointF(7.6, 11.6));
    painter.drawLine(QPointF(2.4, 6), QPointF(2.4, 9.8));
    // Two waves of sound.
    painter.setPen(QPen(Black, 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree from three o'clock, so starting at -50 and
    // spanning 100 centres the wave on the right. Both arcs have their middle at y = 7.5, level
    // with the cone's.
    painter.drawArc(QRectF(7.5, 4.5, 5, 6), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(7.5, 1.8, 8, 11.4), -55 * 16, 110 * 16);
}

void CToolbarArt::PaintQuestionMark(QPainter& painter)
{
    // The box is centred on (8, 7.5), the middle of the button.
    const QPainterPath mark = CLettering::Fit(QStringLiteral("?"), QRectF(4.5, 1.5, 7, 12), 0);
    painter.setPen(Outline(Navy, 0.9));
    painter.setBrush(Blue);
    painter.drawPath(mark);
}
