// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QRawFont>
#include <QString>

class QImage;
class QPainter;

// The pictures of the dialog buttons: a symbol and a word on white, which
// the button's mask makes transparent.
class CButtonArt
{
public:
    enum class EKind { Ok, Cancel, Help, File };

    // `lit` gives the picture of the pressed and hovered button; `scale`
    // draws it with that many pixels per pixel of the button.
    static QImage Picture(EKind kind, bool lit, int scale = 1);
    // Black where either picture is opaque, white elsewhere.
    static QImage Mask(EKind kind, int scale = 1);

private:
    static QImage Layer(EKind kind, bool lit, int scale);
    static void PaintSymbol(QPainter& painter, EKind kind, bool lit);
    static void PaintWord(QPainter& painter, EKind kind, bool lit, int left, int width);
    static QRawFont WordFont(int width);
    static QString Word(EKind kind);
};
