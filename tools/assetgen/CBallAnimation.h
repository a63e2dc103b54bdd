#pragma once

#include "tools/assetgen/CBallStage.h"

#include <QImage>

class IBallMaterial;
class QPainter;
class QPointF;

// The twelve pictures of one ball colour: at rest, five bounce frames, five
// burst frames (played backwards they show the ball forming) and the small
// preview of a coming ball.
class CBallAnimation
{
public:
    CBallAnimation(const IBallMaterial& material, const CBallStage& stage);

    // Image 0..11 in the game's 24-bit keyed form, 50 x 50.
    QImage Image(int image) const;
    // The same picture before flattening, with real transparency.
    QImage Layer(int image) const;

private:
    QImage BounceLayer(int frame) const;
    QImage RemovalLayer(int step) const;
    QImage PreviewLayer() const;
    void PaintShadow(QPainter& painter, const QPointF& centre, double width, double opacity) const;
    void PaintShards(QPainter& painter, int step) const;
    void PaintCracks(QPainter& painter) const;
    void PaintSparkles(QPainter& painter, int step) const;
    void PaintFlash(QPainter& painter, double strength) const;

    const IBallMaterial& Material;
    CBallStage Stage;
    QImage RestBall;
};
