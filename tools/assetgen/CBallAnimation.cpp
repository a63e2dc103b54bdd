// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CBallAnimation.h"

#include "tools/assetgen/CBallCatalog.h"
#include "tools/assetgen/CBallEmblem.h"
#include "tools/assetgen/CKeyedFlattener.h"
#include "tools/assetgen/CPeriodicNoise.h"
#include "tools/assetgen/CShatterPattern.h"
#include "tools/assetgen/CSphereRenderer.h"
#include "tools/assetgen/StrictMath.h"
#include "tools/assetgen/IBallMaterial.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Draws the twelve pictures of one ball colour from a rendered sphere, a soft shadow, an optional
// emblem and, for the burst, shards, cracks, a flash and sparkles. Image flattens what Layer draws
// onto the stage's matte, and Layer picks the bounce, burst or preview branch by the image number.
// Each branch takes a blank layer, has Begin scale the painter, and paints from back to front in
// cell units, while spheres are rendered in layer pixels. The burst cuts its shards from the rest
// ball, which the constructor renders once for all the frames.
constexpr double Centre = CBallCatalog::ImageSize / 2.0;
constexpr double RestDiameter = 40;
// The height of the shadow's centre, and also the rest ball's lowest point: 25 + 40 / 2 = 45 in
// the 50-unit cell.
constexpr double Floor = 45.0;
constexpr double PreviewDiameter = 18;
constexpr int SparkleCount = 9;
// How much of a ball's face its emblem covers; a preview's emblem is drawn
// larger so that its shape still reads on the small ball.
constexpr double EmblemSize = 0.62;
constexpr double PreviewEmblemSize = 0.74;

// One bounce frame: the ball's size and where its bottom is; frame 1 is
// squashed on the floor, the later ones rise and stretch towards the top.
struct BounceFrame
{
    double Width;
    double Height;
    double Bottom;
    // Multiplies the shadow's base width of 34; its square is the shadow's opacity.
    double ShadowScale;
};

// Row 0 is the ball at rest. Bottom - Height is the ball's top edge and stays above 0 in each row
// (39.0 - 38.8 = 0.2 in row 4), so the ball isn't cut off at the top of the cell; keep that when
// changing a row.
constexpr std::array<BounceFrame, 6> BounceFrames{{
    {40.0, 40.0, 45.0, 1.00},
    {46.0, 33.0, 46.0, 1.10},
    {36.5, 42.5, 43.2, 0.88},
    {37.6, 40.6, 40.9, 0.76},
    {38.0, 38.8, 39.0, 0.66},
    {37.6, 37.6, 37.9, 0.62},
}};

// One burst frame: how far the shards have flown (pixels), how big and
// opaque they still are, how much they have dimmed and turned (degrees).
struct BurstStep
{
    // The common distance; PaintShards multiplies it by a pace and a reach of each shard's own.
    double Spread;
    double Scale;
    double Opacity;
    double Dim;
    double Turn;
    double Flash;
    double Sparkle;
    // Opacity alone: during the burst the shadow keeps its width of 34, and 0 draws none.
    double Shadow;
};

// Row 0 has no spread, turn or shrinking, so the shards still form the whole ball on which the
// cracks are drawn.
constexpr std::array<BurstStep, 5> BurstSteps{{
    {0.0, 1.00, 1.00, 0.00, 0, 0.25, 0.35, 1.0},
    {2.0, 0.95, 1.00, 0.03, 6, 0.75, 0.80, 0.7},
    {5.0, 0.84, 0.88, 0.06, 16, 0.40, 1.00, 0.4},
    {7.5, 0.66, 0.62, 0.12, 30, 0.12, 0.75, 0.15},
    {9.5, 0.48, 0.34, 0.20, 45, 0.00, 0.40, 0.0},
}};

// A picture made at the layer's own pixels, drawn one to one.
void DrawFullResolution(QPainter& painter, const QImage& picture)
{
    painter.save();
    // The picture already has the layer's resolution; the painter's scale would enlarge it a
    // second time.
    painter.resetTransform();
    painter.drawImage(0, 0, picture);
    painter.restore();
}

QRectF BallRect(double width, double height, double bottom)
{
    return {Centre - width / 2, bottom - height, width, height};
}

QColor WithAlpha(const CLinearRgb& color, double alpha)
{
    QColor c = color.ToColor();
    c.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

// The ball darkened and greyed by `dim` (0..1), its transparency kept.
QImage Dimmed(const QImage& ball, double dim)
{
    // Straight alpha lets the colour channels change on their own, without being limited by the
    // pixel's alpha.
    QImage out = ball.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            // The target is 55% of the pixel's luma, so fading also darkens. For (200, 100, 0) the
            // grey is 119 * 0.55 = 65.45, and a dim of 0.2 gives (173, 93, 13).
            const double grey = (qRed(p) * 0.3 + qGreen(p) * 0.59 + qBlue(p) * 0.11) * 0.55;
            auto fade = [&](int c) { return static_cast<int>(std::lround(c + (grey - c) * dim)); };
            line[x] = qRgba(fade(qRed(p)), fade(qGreen(p)), fade(qBlue(p)), qAlpha(p));
        }
    }
    return out;
}

QPainterPath StarPath(const QPointF& centre, double reach)
{
    const double waist = reach * 0.16;
    QPainterPath star;
    for (int k = 0; k < 8; ++k) {
        const double angle = k * std::numbers::pi / 4;
        // Even corners are the four tips, on the axes; odd ones are the waist between them. A
        // reach of 5 puts the waist at 0.8.
        const double r = k % 2 == 0 ? reach : waist;
        const QPointF p = centre + QPointF(r * StrictMath::Cos(angle), r * StrictMath::Sin(angle));
        if (k == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    return star;
}

} // namespace

// The material is held by reference and the emblem by pointer, so both must outlive this object;
// the stage is copied. A null emblem leaves the ball plain.
CBallAnimation::CBallAnimation(const IBallMaterial& material, const BallStage& stage, const CBallEmblem* emblem,
                               int scale)
    : Material(material), Stage(stage), Emblem(emblem), Scale(scale)
{
    // Sphere reads Material and Scale, so it can run only after the initialiser list has set them.
    RestBall = Sphere(BallRect(RestDiameter, RestDiameter, Centre + RestDiameter / 2));
}

QImage CBallAnimation::Image(int image) const
{
    return CKeyedFlattener::Flatten(Layer(image), Stage.Matte);
}

QImage CBallAnimation::Layer(int image) const
{
    // Tested before the removal range: a preview number above that range's start would otherwise
    // be taken for a burst step and index past the table.
    if (image == CBallCatalog::PreviewImage)
        return PreviewLayer();
    if (image >= CBallCatalog::FirstRemovalImage)
        return RemovalLayer(image - CBallCatalog::FirstRemovalImage);
    return BounceLayer(image);
}

QImage CBallAnimation::BlankLayer() const
{
    const int side = CBallCatalog::ImageSize * Scale;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the painting that follows doesn't cover each pixel.
    image.fill(Qt::transparent);
    return image;
}

void CBallAnimation::Begin(QPainter& painter, QImage& layer) const
{
    painter.begin(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(Scale, Scale);
}

QImage CBallAnimation::Sphere(const QRectF& ellipse) const
{
    const int side = CBallCatalog::ImageSize * Scale;
    // The renderer gets the picture's size in layer pixels, so the ellipse must be in the same
    // units: at scale 2 the rest ball's box starts at (10, 10) and is 80 wide.
    const QRectF scaled(ellipse.topLeft() * Scale, ellipse.size() * Scale);
    return CSphereRenderer::Render(Material, QSize(side, side), scaled, Scale);
}

void CBallAnimation::PaintBall(QPainter& painter, const QRectF& ellipse, double emblemSize) const
{
    // The sphere is rendered anew for this ellipse, not stretched from RestBall, and it must come
    // before the emblem printed on it.
    DrawFullResolution(painter, Sphere(ellipse));
    if (Emblem)
        Emblem->Paint(painter, ellipse, emblemSize, 1.0);
}

QImage CBallAnimation::BounceLayer(int frame) const
{
    const BounceFrame& f = BounceFrames.at(frame);
    QImage layer = BlankLayer();
    QPainter painter;
    Begin(painter, layer);
    // The higher the ball, the smaller and fainter its shadow: a ShadowScale of 0.62 gives a width
    // of 21.08 and an opacity of about 0.38.
    PaintShadow(painter, {Centre, Floor}, 34 * f.ShadowScale, f.ShadowScale * f.ShadowScale);
    PaintBall(painter, BallRect(f.Width, f.Height, f.Bottom), EmblemSize);
    return layer;
}

QImage CBallAnimation::RemovalLayer(int step) const
{
    const BurstStep& s = BurstSteps.at(step);
    QImage layer = BlankLayer();
    QPainter painter;
    Begin(painter, layer);
    PaintShadow(painter, {Centre, Floor}, 34, s.Shadow);
    PaintShards(painter, step);
    if (step == 0)
        PaintCracks(painter);
    // The sign outlasts the shards, so the colour is known to the last frame.
    if (Emblem)
        Emblem->Paint(painter, BallRect(RestDiameter, RestDiameter, Centre + RestDiameter / 2), EmblemSize * s.Scale,
                      s.Opacity);
    // The flash and the sparkles come last so that they shine over the shards and the emblem.
    PaintFlash(painter, s.Flash);
    PaintSparkles(painter, step);
    return layer;
}

QImage CBallAnimation::PreviewLayer() const
{
    QImage layer = BlankLayer();
    QPainter painter;
    Begin(painter, layer);
    PaintShadow(painter, {Centre, Centre + PreviewDiameter / 2}, 15, 0.8);
    PaintBall(painter, BallRect(PreviewDiameter, PreviewDiameter, Centre + PreviewDiameter / 2), PreviewEmblemSize);
    return layer;
}

void CBallAnimation::PaintShadow(QPainter& painter, const QPointF& centre, double width, double opacity) const
{
    if (opacity <= 0 || Stage.ShadowOpacity <= 0)
        return;
    QRadialGradient gradient(QPointF(0, 0), 1.0);
    QColor dark = Stage.ShadowColor;
    // The squashed bounce frame asks for 1.1 * 1.1 = 1.21, which is cut to 1 so that the stage's
    // own opacity stays the upper limit.
    dark.setAlphaF(static_cast<float>(Stage.ShadowOpacity * std::min(opacity, 1.0)));
    QColor clear = dark;
    clear.setAlpha(0);
    gradient.setColorAt(0.0, dark);
    gradient.setColorAt(0.55, QColor(dark.red(), dark.green(), dark.blue(), dark.alpha() * 6 / 10));
    gradient.setColorAt(1.0, clear);
    painter.save();
    painter.translate(centre);
    // Turns the unit circle and its gradient into a flat ellipse a fifth as high as it is wide: 34
    // by 6.8 on the floor.
    painter.scale(width / 2, width / 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    painter.restore();
}

void CBallAnimation::PaintShards(QPainter& painter, int step) const
{
    const BurstStep& s = BurstSteps.at(step);
    const QImage source = Dimmed(RestBall, s.Dim);
    const double radius = RestDiameter / 2;
    const CShatterPattern pattern;
    int index = 0;
    for (const QPolygonF& unitShard : pattern.Shards()) {
        QPolygonF shard;
        for (const QPointF& p : unitShard)
            shard << QPointF(Centre, Centre) + p * radius;
        const QPointF middle = shard.boundingRect().center();
        QPointF away = middle - QPointF(Centre, Centre);
        const double length = StrictMath::Hypot(away.x(), away.y());
        // A shard around the centre has no clear direction, and dividing by a length near 0 would
        // blow up, so it flies straight up.
        away = length > 0.5 ? away / length : QPointF(0, -1);
        // Hashed from the shard's index and not from the step, so that a shard keeps the same pace
        // through all the burst frames.
        const double pace = 0.75 + 0.5 * CPeriodicNoise::Hash(index, 1, 991);
        // Shards whose middle lies within 8 units of the centre fly less than half as far: at a
        // spread of 5 and a pace of 1 they move 2.25 units, the outer ones 5.
        const double reach = length > radius * 0.4 ? 1.0 : 0.45;
        const double turn = s.Turn * (index % 2 == 0 ? 1 : -1) * pace;
        // Each call puts its step in front of those before it, so a point passes through them from
        // last to first: moved to the shard's middle, shrunk, turned, carried to its new place,
        // then scaled to layer pixels. The layer scale belongs here because setTransform replaces
        // the one Begin set.
        QTransform t = QTransform::fromScale(Scale, Scale);
        t.translate(middle.x() + away.x() * s.Spread * pace * reach, middle.y() + away.y() * s.Spread * pace * reach);
        t = StrictMath::Rotation(turn) * t;
        t.scale(s.Scale, s.Scale);
        t.translate(-middle.x(), -middle.y());
        painter.save();
        painter.setTransform(t);
        painter.setOpacity(s.Opacity);
        QPainterPath path;
        path.addPolygon(shard);
        path.closeSubpath();
        // The ball's texels sit one to a pixel of the layer.
        QBrush texture(source);
        // The brush is anchored at the cell's origin and the outline still has its place on the
        // rest ball, so each shard shows its own piece of the ball and takes it along.
        texture.setTransform(QTransform::fromScale(1.0 / Scale, 1.0 / Scale));
        painter.fillPath(path, texture);
        painter.restore();
        ++index;
    }
}

void CBallAnimation::PaintCracks(QPainter& painter) const
{
    const double radius = RestDiameter / 2;
    QPainterPath ball;
    // Half a unit inside the ball's edge, so that the cracks don't run out onto the background.
    ball.addEllipse(QPointF(Centre, Centre), radius - 0.5, radius - 0.5);
    painter.save();
    painter.setClipPath(ball);
    const CShatterPattern pattern;
    const QColor glow = WithAlpha(Material.SparkColor(), 0.55);
    const QColor core = WithAlpha(Material.SparkColor().Mixed({1, 1, 1}, 0.7), 0.95);
    // The width is the outer loop so that all the glows lie beneath all the cores; crack by crack,
    // a later glow would cover an earlier core where they meet.
    for (const double width : {1.7, 0.6}) {
        painter.setPen(QPen(width > 1 ? glow : core, width, Qt::SolidLine, Qt::RoundCap));
        for (const QLineF& crack : pattern.Cracks())
            painter.drawLine(QPointF(Centre, Centre) + crack.p1() * radius,
                             QPointF(Centre, Centre) + crack.p2() * radius);
    }
    painter.restore();
}

void CBallAnimation::PaintSparkles(QPainter& painter, int step) const
{
    const double strength = BurstSteps.at(step).Sparkle;
    const CLinearRgb tint = Material.SparkColor();
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < SparkleCount; ++i) {
        // One sparkle to each 40-degree sector, shifted by a share of the sector so that the ring
        // looks uneven.
        const double angle = (i + CPeriodicNoise::Hash(i, 2, 551) * 0.7) * 2 * std::numbers::pi / SparkleCount;
        // The cap keeps a sparkle's middle inside the cell, whose half-width is 25. With all
        // hashes at 0.5 the distance is 19.42 at step 2, and at step 4 it is 27.34, cut to 24.
        const double distance = std::min(
            9 + 5 * CPeriodicNoise::Hash(i, 3, 551) + (1.2 + 1.2 * CPeriodicNoise::Hash(i, 4, 551)) * 2.2 * step, 24.0);
        const QPointF at(Centre + distance * StrictMath::Cos(angle), Centre + distance * StrictMath::Sin(angle));
        // Swings between 0.2 and 1 with a phase that depends on both sparkle and step, so they
        // don't all brighten together.
        const double twinkle = 0.6 + 0.4 * StrictMath::Sin(i * 2.1 + step * 1.7);
        const double size = (2.2 + 2.2 * CPeriodicNoise::Hash(i, 5, 551)) * strength * twinkle;
        // Too small to read as a star.
        if (size < 0.6)
            continue;
        QRadialGradient halo(at, size * 1.3);
        halo.setColorAt(0, WithAlpha(tint, 0.7 * strength));
        halo.setColorAt(1, WithAlpha(tint, 0));
        painter.setBrush(halo);
        painter.drawEllipse(at, size * 1.3, size * 1.3);
        painter.setBrush(WithAlpha(tint.Mixed({1, 1, 1}, 0.75), std::min(1.0, 1.2 * strength)));
        painter.drawPath(StarPath(at, size * 1.6));
    }
    painter.restore();
}

void CBallAnimation::PaintFlash(QPainter& painter, double strength) const
{
    if (strength <= 0)
        return;
    const CLinearRgb tint = Material.SparkColor();
    // The radius of 15 stays within the resting ball's 20, so the flash fades out before its edge.
    QRadialGradient flash(QPointF(Centre, Centre), 15);
    flash.setColorAt(0, WithAlpha(tint, strength));
    flash.setColorAt(0.4, WithAlpha(tint, strength * 0.45));
    flash.setColorAt(1, WithAlpha(tint, 0));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(flash);
    painter.drawEllipse(QPointF(Centre, Centre), 15, 15);
    painter.restore();
}
