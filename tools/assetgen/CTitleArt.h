#pragma once

class QImage;
class QPainter;
class QPointF;

// The game's name as a picture: the small title over the score band and the
// splash card shown at start-up and in the About box.
class CTitleArt
{
public:
    // 174 x 48 on black, the colour of the score band.
    static QImage Title();
    // 400 x 379.
    static QImage Splash();

private:
    static void PaintBall(QPainter& painter, const QPointF& centre, double diameter, int colour);
    static void PaintSplashBackdrop(QPainter& painter);
    static void PaintSplashBalls(QPainter& painter);
    static void PaintSplashLettering(QPainter& painter);
    static void PaintTwinkle(QPainter& painter, const QPointF& centre, double reach, int alpha);
};
