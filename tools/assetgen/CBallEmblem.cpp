// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CBallEmblem.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRectF>

#include <utility>

namespace {

// The rim's width and the varnish glint over the ink, in unit coordinates.
constexpr double RimWidth = 0.13;
const QPointF GlintCentre(-0.32, -0.42);
constexpr double GlintReach = 0.6;

} // namespace

CBallEmblem::CBallEmblem(QPainterPath shape, const QColor& ink, const QColor& rim)
    : Shape(std::move(shape)), Ink(ink), Rim(rim)
{
}

void CBallEmblem::Paint(QPainter& painter, const QRectF& ball, double size, double opacity) const
{
    if (opacity <= 0 || size <= 0)
        return;
    painter.save();
    painter.translate(ball.center());
    painter.scale(ball.width() / 2 * size, ball.height() / 2 * size);
    painter.setOpacity(painter.opacity() * opacity);

    painter.setPen(QPen(Rim, RimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient shade(QPointF(0, -1), QPointF(0, 1));
    shade.setColorAt(0, Ink.lighter(112));
    shade.setColorAt(1, Ink.darker(118));
    painter.setBrush(shade);
    painter.drawPath(Shape);

    // The ball's varnish runs over the print: the key light's glint stays.
    QRadialGradient glint(GlintCentre / size, GlintReach / size);
    glint.setColorAt(0, QColor(255, 255, 255, 120));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glint);
    painter.setClipPath(Shape);
    painter.drawRect(QRectF(-1.2, -1.2, 2.4, 2.4));
    painter.restore();
}
