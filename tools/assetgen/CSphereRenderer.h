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
    static QImage Render(const IBallMaterial& material, const QSize& size, const QRectF& ellipse);
};
