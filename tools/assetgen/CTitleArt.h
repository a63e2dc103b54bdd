// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class QImage;
class QPainter;
class QPointF;
class QSize;

// The game's name as a picture: the small title over the score band and the
// splash card shown at start-up and in the About box.
class CTitleArt
{
public:
    // 174 x 48 on black, the colour of the score band; `scale` draws it with
    // that many pixels per pixel.
    static QImage Title(int scale = 1);
    // 400 x 379 times the scale.
    static QImage Splash(int scale = 1);

private:
    // A picture of `size` times the scale and a painter on it that draws in
    // the picture's own pixels.
    static QImage Canvas(const QSize& size, int scale);
    static void Begin(QPainter& painter, QImage& canvas, int scale);
    static void PaintBall(QPainter& painter, const QPointF& centre, double diameter, int colour, int scale);
    static void PaintSplashBackdrop(QPainter& painter);
    static void PaintSplashBalls(QPainter& painter, int scale);
    static void PaintSplashLettering(QPainter& painter, int scale);
    static void PaintTwinkle(QPainter& painter, const QPointF& centre, double reach, int alpha);
};
