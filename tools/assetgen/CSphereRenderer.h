// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class IBallMaterial;
class QImage;
class QRectF;
class QSize;

// Paints a shaded ball (an ellipsoid seen face-on) pixel by pixel with
// supersampled edges, onto a transparent ARGB picture.
class CSphereRenderer
{
public:
    // `scale` pixels make one pixel of the game's own size, the unit in which
    // the material's glow reaches out.
    static QImage Render(const IBallMaterial& material, const QSize& size, const QRectF& ellipse, int scale = 1);
};
