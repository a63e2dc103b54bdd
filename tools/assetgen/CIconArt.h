// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class QColor;
class QImage;
class QPainter;
class QRectF;

// Pictures with real transparency: the application icon and the flags of
// the interface languages.
class CIconArt
{
public:
    enum class EFlag { Russia, UnitedKingdom, Germany };

    // Four balls in a square, `size` x `size` pixels.
    static QImage Application(int size);
    // 32 x 32.
    static QImage Flag(EFlag flag);

private:
    static void PaintUnionFlag(QPainter& painter, const QRectF& field);
    static void PaintStripes(QPainter& painter, const QRectF& field, const QColor (&stripes)[3]);
};
