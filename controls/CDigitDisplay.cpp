// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "controls/CDigitDisplay.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <array>

namespace {

// Turns a text into lit and dim strokes. The setters store text and colours and ask Qt for a
// repaint where the picture depends on them; paintEvent then does the work. It fixes the stroke
// sizes on its first run, asks CellOrigins where each character starts, and calls DrawCode twice
// for most cells, first the dim eight, then the lit code on top. DrawCode and DrawSegment read the
// stored Thickness and Length, so those must be set before either runs.
struct Segment
{
    int Bit;
    QPoint From;
    QPoint To;
};

// Segments a..g of the cell at x0, in drawing order.
std::array<Segment, 7> DigitSegments(int x0, int t, int L)
{
    // With t = 2 and L = 14 the cell at 0 has its upright strokes at x = 2 and 16 and its level
    // ones at y = 2, 20 and 36. Strokes stop t short of each other's centre lines, which leaves
    // room for the round caps.
    return {{
        {0x80, {x0 + 2 * t, t}, {x0 + L, t}},
        {0x40, {x0 + t + L, 2 * t}, {x0 + t + L, L + 2 * t}},
        {0x20, {x0 + t + L, L + 4 * t}, {x0 + t + L, 2 * L + 3 * t}},
        {0x10, {x0 + 2 * t, 2 * L + 4 * t}, {x0 + L, 2 * L + 4 * t}},
        {0x08, {x0 + t, L + 4 * t}, {x0 + t, 2 * L + 3 * t}},
        {0x04, {x0 + t, 2 * t}, {x0 + t, L + 2 * t}},
        {0x02, {x0 + 2 * t, L + 3 * t}, {x0 + L, L + 3 * t}},
    }};
}

int TruncatedAtLeastOne(double size)
{
    return size < 1 ? 1 : static_cast<int>(size);
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

CDigitDisplay::CDigitDisplay(QWidget* parent) : QWidget(parent)
{
    // Qt no longer erases the widget first, so paintEvent must cover all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CDigitDisplay::SetText(const QString& text)
{
    TheText = text;
    // A screen reader reads the digits without their padding.
    setAccessibleDescription(text.trimmed());
    update();
}

void CDigitDisplay::SetColors(QRgb lit, QRgb background)
{
    Lit = lit;
    Background = background;
    update();
}

void CDigitDisplay::SetBarColor(QRgb color)
{
    Bar = color;
}

// Takes effect only before the first paint, which fixes the sizes.
void CDigitDisplay::ShowLevelBar(bool show)
{
    LevelBarShown = show;
}

QRgb CDigitDisplay::UnlitColor() const
{
    return qRgb(qRed(Lit) / 3, qGreen(Lit) / 3, qBlue(Lit) / 3);
}

CDigitDisplay::SegmentSizes CDigitDisplay::SizesForHeight(int height, bool levelBarShown, int levelBarHeight)
{
    // A height of 50 with a bar of 10 gives h = 42, so thickness 2 (from 2.52) and length 14 (from
    // 14.7).
    const int h = levelBarShown ? height + 2 - levelBarHeight : height;
    return {TruncatedAtLeastOne(h * 0.06), TruncatedAtLeastOne(h * 0.35)};
}

int CDigitDisplay::CharacterCode(QChar character)
{
    switch (character.unicode()) {
    case '0': return 0xFC;
    case '1': return 0x60;
    case '2': return 0xDA;
    case '3': return 0xF2;
    case '4': return 0x66;
    case '5': return 0xB6;
    case '6': return 0xBE;
    case '7': return 0xE0;
    case '8': return 0xFE;
    case '9': return 0xF6;
    case '-': return 0x02;
    case '.': return kPoint;
    case ':': return kColon;
    default: return 0;
    }
}

// For thickness 2 and length 14, "1:23" starts its cells at 0, 16, 31 and 53.
std::vector<int> CDigitDisplay::CellOrigins(const QString& text, int thickness, int length)
{
    std::vector<int> origins;
    int x0 = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0) {
            // The colon rule comes first, so a second colon in a row is narrow too.
            if (text[i] == u':')
                x0 += thickness + length;
            else if (text[i - 1] == u':')
                x0 += length + 1;
            else
                x0 += length + 4 * thickness;
        }
        origins.push_back(x0);
    }
    return origins;
}

// Before the first paint both sizes are still 0, so these origins mean nothing until
// GeometryValid().
std::vector<int> CDigitDisplay::CellOrigins() const
{
    return CellOrigins(TheText, Thickness, Length);
}

void CDigitDisplay::paintEvent(QPaintEvent*)
{
    // At the screen's resolution, so the segments keep sharp edges at any
    // scale; their sizes stay in points.
    const qreal ratio = devicePixelRatioF();
    QImage picture((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Background);
    if (!SizesValid) {
        const SegmentSizes sizes = SizesForHeight(height(), LevelBarShown, kLevelBarHeight);
        Thickness = sizes.Thickness;
        Length = sizes.Length;
        SizesValid = true;
    }

    QPainter painter(&picture);
    const std::vector<int> origins = CellOrigins();
    for (qsizetype i = 0; i < TheText.size(); ++i) {
        if (TheText[i] != u':') // a colon has no dim pattern under it
            DrawCode(painter, kSegmentsAll, origins[i], UnlitColor());
        // A blank has code 0 and keeps just its dim eight.
        if (const int code = CharacterCode(TheText[i]))
            DrawCode(painter, code, origins[i], Lit);
    }
    painter.end();

    QPainter(this).drawImage(0, 0, picture);
}

void CDigitDisplay::DrawCode(QPainter& painter, int code, int x0, QRgb color) const
{
    const int t = Thickness;
    const int L = Length;
    // DrawSegment takes its colour from this pen when strokes are one pixel thick.
    painter.setPen(QPen(QColor(color), t, Qt::SolidLine, t > 1 ? Qt::RoundCap : Qt::FlatCap));

    // The point and the colon codes share no bit with a..g.
    const int bits = code == kSegmentsAll ? 0xFE : code;
    // kSegmentsAll (999) lacks the bits 0x10 and 0x08, so used directly it would lose the bottom
    // and lower left strokes; hence 0xFE.
    for (const Segment& segment : DigitSegments(x0, t, L))
        if (bits & segment.Bit)
            DrawSegment(painter, segment.From, segment.To);
    if (code == kPoint)
        DrawSegment(painter, {x0 + 2 * t, 2 * L + 4 * t}, {x0 + L / 2, 2 * L + 4 * t});
    if (code == kColon) {
        DrawSegment(painter, {x0 + 4 * t, L}, {x0 + 2 * t + L / 2, L});
        DrawSegment(painter, {x0 + 4 * t, 2 * L + t}, {x0 + 2 * t + L / 2, 2 * L + t});
    }
}

void CDigitDisplay::DrawSegment(QPainter& painter, QPoint from, QPoint to) const
{
    if (Thickness > 1) {
        painter.drawLine(from, to);
        return;
    }
    // A one-pixel line leaves out its end point.
    const QPoint step(Sign(to.x() - from.x()), Sign(to.y() - from.y()));
    // From x = 2 to 11 this fills 2 to 10; equal ends draw nothing.
    if (!step.isNull())
        painter.fillRect(QRect(from, to - step).normalized(), painter.pen().color());
}
