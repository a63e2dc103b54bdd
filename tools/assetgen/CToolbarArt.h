// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class QImage;
class QPainter;

// The toolbar strip: six 16 x 15 pictures in the classic 16-colour palette
// on button grey. At their own size they are drawn pixel by pixel; at a
// larger scale the same pictures are painted as shapes, so that they stay
// sharp on a dense screen instead of showing doubled pixels.
class CToolbarArt
{
public:
    static QImage Strip(int scale = 1);

private:
    static QImage PixelStrip();
    static QImage PaintedStrip(int scale);
    static void PaintPage(QPainter& painter);
    static void PaintFolder(QPainter& painter);
    static void PaintDiskette(QPainter& painter);
    static void PaintBackArrow(QPainter& painter);
    static void PaintLoudspeaker(QPainter& painter);
    static void PaintQuestionMark(QPainter& painter);
};
