// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "tools/assetgen/BallStage.h"

#include <QImage>

class CBallEmblem;
class IBallMaterial;
class QPainter;
class QPointF;
class QRectF;

// The twelve pictures of one ball colour: at rest, five bounce frames, five
// burst frames (played backwards they show the ball forming) and the small
// preview of a coming ball. `scale` draws them all at that many pixels per
// pixel of the game's 50 x 50 cell, for screens of a higher density. An
// emblem, when given, is printed on the ball in every picture.
class CBallAnimation
{
public:
    CBallAnimation(const IBallMaterial& material, const BallStage& stage, const CBallEmblem* emblem = nullptr,
                   int scale = 1);

    // Image 0..11 in the game's 24-bit keyed form, 50 x 50 times the scale.
    QImage Image(int image) const;
    // The same picture before flattening, with real transparency.
    QImage Layer(int image) const;

private:
    QImage BlankLayer() const;
    // A painter on `layer` that draws in the cell's own 50 x 50 units.
    void Begin(QPainter& painter, QImage& layer) const;
    // A ball rendered pixel by pixel at the full resolution of the layer.
    QImage Sphere(const QRectF& ellipse) const;
    void PaintBall(QPainter& painter, const QRectF& ellipse, double emblemSize) const;
    QImage BounceLayer(int frame) const;
    QImage RemovalLayer(int step) const;
    QImage PreviewLayer() const;
    void PaintShadow(QPainter& painter, const QPointF& centre, double width, double opacity) const;
    void PaintShards(QPainter& painter, int step) const;
    void PaintCracks(QPainter& painter) const;
    void PaintSparkles(QPainter& painter, int step) const;
    void PaintFlash(QPainter& painter, double strength) const;

    const IBallMaterial& Material;
    BallStage Stage;
    const CBallEmblem* Emblem;
    int Scale;
    QImage RestBall;
};
