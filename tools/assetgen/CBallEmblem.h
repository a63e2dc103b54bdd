// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QColor>
#include <QPainterPath>

class QPainter;
class QRectF;

// A bold sign printed on a ball, so that a colour is told by its shape as
// well: a filled outline in unit coordinates (the ball's face is the disc
// of radius 1 around the origin), its ink and the rim that parts the ink
// from the ball.
class CBallEmblem
{
public:
    CBallEmblem(QPainterPath shape, const QColor& ink, const QColor& rim);

    // Paints the sign onto the ball that fills `ball` (an ellipse's bounding
    // box, so it squashes and stretches with the ball), at `size` times its
    // full size and with the given opacity.
    void Paint(QPainter& painter, const QRectF& ball, double size, double opacity) const;

private:
    QPainterPath Shape;
    QColor Ink;
    QColor Rim;
};
