// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QColor>
#include <QPainterPath>

class QImage;
class QPainter;
class QRectF;
class QSize;
class QString;

// Display lettering made from font outlines, so that it can be fitted to a
// box, filled with metal gradients and given a soft glow.
class CLettering
{
public:
    // The outline of `text` in DejaVu Sans Bold, leaning by `lean` (0 = upright,
    // 0.2 = a sporty italic), scaled to fill `box` with its proportions kept.
    static QPainterPath Fit(const QString& text, const QRectF& box, double lean);
    // Fills the lettering with a vertical gradient from `top` to `bottom`, a
    // light sheen across its upper half and a dark outline.
    static void PaintMetal(QPainter& painter, const QPainterPath& path, const QColor& top, const QColor& bottom,
                           const QColor& outline);
    // A soft halo of `color` around the lettering, `radius` pixels wide, on a
    // picture of `size` drawn with `scale` pixels per pixel.
    static QImage Glow(const QPainterPath& path, const QSize& size, const QColor& color, int radius, int scale = 1);
    // Blurs the picture (transparency included) with three box passes.
    static void Blur(QImage& image, int radius);
};
