// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CTitleArt.h"

#include "tools/assetgen/CBallPalette.h"
#include "tools/assetgen/FontFile.h"
#include "tools/assetgen/CGlossyMaterial.h"
#include "tools/assetgen/CLettering.h"
#include "tools/assetgen/CSphereRenderer.h"
#include "tools/assetgen/StrictMath.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace {

// Composes two pictures, a small title and a larger splash card, out of outlined lettering,
// rendered balls and gradients. Both begin with a black canvas and a painter scaled to match, so
// positions handed to the painter are in unscaled units and the scale is passed on only to helpers
// that produce pictures of their own. The splash is laid down in layers, backdrop, then balls,
// then lettering, and each layer may cover the one before, so the order of those calls matters.
const QColor GoldTop(255, 218, 96);
const QColor GoldBottom(222, 112, 8);
const QColor GoldOutline(70, 28, 0);
const QColor SilverTop(236, 242, 255);
const QColor SilverBottom(118, 138, 176);
const QColor SilverOutline(8, 14, 34);

constexpr int SplashWidth = 400;
constexpr int SplashHeight = 379;
constexpr double Horizon = 214;

// Walks eight points 45 degrees apart, alternating between the full reach and 0.14 of it, which
// pinches the outline into a four-pointed star. With a reach of 9 the tips lie 9 from the centre
// and the notches 1.26.
QPainterPath TwinklePath(const QPointF& centre, double reach)
{
    QPainterPath star;
    for (int k = 0; k < 8; ++k) {
        const double angle = k * M_PI / 4;
        const double r = k % 2 == 0 ? reach : reach * 0.14;
        const QPointF p = centre + QPointF(r * StrictMath::Cos(angle), r * StrictMath::Sin(angle));
        k == 0 ? star.moveTo(p) : star.lineTo(p);
    }
    star.closeSubpath();
    return star;
}

} // namespace

QImage CTitleArt::Title(int scale)
{
    const QSize size(174, 48);
    QImage title = Canvas(size, scale);
    QPainter painter;
    // The painter is declared after the image it draws on, so it is also destroyed before it.
    Begin(painter, title, scale);
    const QPainterPath name = CLettering::Fit(QStringLiteral("Zuvaltrin"), QRectF(4, 2, 166, 31), 0.18);
    // The glow goes down first so that the metal letters stay crisp on top of it.
    painter.drawImage(QRectF(QPointF(0, 0), size), CLettering::Glow(name, size, QColor(255, 120, 0, 120), 4, scale));
    CLettering::PaintMetal(painter, name, GoldTop, GoldBottom, GoldOutline);
    const QPainterPath year = CLettering::Fit(QStringLiteral("2001"), QRectF(118, 35, 50, 12), 0.18);
    CLettering::PaintMetal(painter, year, SilverTop, SilverBottom, SilverOutline);
    // The centres run from x = 14 to x = 64, so the last ball ends at 69, well clear of the year,
    // whose box starts at 118.
    for (int i = 0; i < 5; ++i)
        PaintBall(painter, QPointF(14 + i * 12.5, 41), 10, i, scale);
    return title;
}

QImage CTitleArt::Splash(int scale)
{
    QImage splash = Canvas(QSize(SplashWidth, SplashHeight), scale);
    QPainter painter;
    Begin(painter, splash, scale);
    PaintSplashBackdrop(painter);
    PaintSplashBalls(painter, scale);
    PaintSplashLettering(painter, scale);
    return splash;
}

QImage CTitleArt::Canvas(const QSize& size, int scale)
{
    // A new QImage holds undefined pixels, so the fill is needed wherever nothing is painted
    // later.
    QImage canvas(size * scale, QImage::Format_RGB888);
    canvas.fill(Qt::black);
    return canvas;
}

// The hints and the scale need an active painter, so begin() has to come first. Afterwards one
// unit is `scale` pixels.
void CTitleArt::Begin(QPainter& painter, QImage& canvas, int scale)
{
    painter.begin(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
}

void CTitleArt::PaintBall(QPainter& painter, const QPointF& centre, double diameter, int colour, int scale)
{
    const CGlossyMaterial material(CLinearRgb::FromColor(CBallPalette::Color(colour)));
    // The corner is rounded down to a whole unit so that the picture lands on whole canvas pixels,
    // and the fraction moves into the ball's place inside it. A ball of 10 at (26.5, 41) gets a
    // side of 14, a corner at (19, 34) and its own box at (2.5, 2). The 4 spare units leave more
    // than one unit free on every side.
    const int side = static_cast<int>(std::ceil(diameter)) + 4;
    const QPointF corner(std::floor(centre.x() - side / 2.0), std::floor(centre.y() - side / 2.0));
    const QRectF ball(centre - corner - QPointF(diameter / 2, diameter / 2), QSizeF(diameter, diameter));
    // Rendered at the canvas's own pixels, so the ball is drawn one to one.
    const QRectF scaledBall(ball.topLeft() * scale, ball.size() * scale);
    const QImage picture = CSphereRenderer::Render(material, QSize(side, side) * scale, scaledBall, scale);
    painter.drawImage(QRectF(corner, QSizeF(side, side)), picture);
}

void CTitleArt::PaintSplashBackdrop(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, SplashHeight);
    sky.setColorAt(0.0, QColor(10, 16, 44));
    sky.setColorAt(Horizon / SplashHeight, QColor(22, 34, 78));
    sky.setColorAt(1.0, QColor(4, 6, 18));
    painter.fillRect(0, 0, SplashWidth, SplashHeight, sky);

    // Both stops share one colour and differ only in alpha, so the halo fades out without a
    // visible rim at its radius.
    QRadialGradient halo(QPointF(200, 92), 190);
    halo.setColorAt(0, QColor(90, 110, 200, 120));
    halo.setColorAt(1, QColor(90, 110, 200, 0));
    painter.fillRect(0, 0, SplashWidth, SplashHeight, halo);

    // The board seen from low down: its cell lines run to one vanishing point.
    const QPointF vanish(200, Horizon - 120);
    // The lines start at the vanishing point, 120 above the horizon, and the clip hides that part.
    // It must be undone at the end, or the lettering above the horizon would be cut away.
    painter.save();
    painter.setClipRect(QRectF(0, Horizon, SplashWidth, SplashHeight - Horizon));
    // The lines are about 18 apart at the horizon and 44 at the bottom edge. Twelve on each side
    // reach 220 from the middle at the horizon, just past the card's half width of 200.
    for (int i = -12; i <= 12; ++i) {
        const QPointF foot(200 + i * 62, SplashHeight + 120);
        QLinearGradient fade(0, Horizon, 0, SplashHeight);
        fade.setColorAt(0, QColor(110, 150, 255, 0));
        fade.setColorAt(1, QColor(110, 150, 255, 110));
        painter.setPen(QPen(QBrush(fade), 1.0));
        painter.drawLine(vanish, foot);
    }
    // The power crowds the cross lines together near the horizon: k = 0 gives y = 216, k = 1 about
    // 221 and k = 4 about 267. They also grow stronger towards the viewer, with alpha 20 at k = 0
    // and 55 at k = 4.
    for (int k = 0; k < 9; ++k) {
        const double y = Horizon + (SplashHeight - Horizon) * StrictMath::Pow(k / 8.0, 1.7) + 2;
        painter.setPen(QPen(QColor(110, 150, 255, static_cast<int>(20 + 70 * k / 8.0)), 1.0));
        painter.drawLine(QPointF(0, y), QPointF(SplashWidth, y));
    }
    painter.restore();
}

void CTitleArt::PaintSplashBalls(QPainter& painter, int scale)
{
    struct PlacedBall
    {
        double X;
        // The height at which the ball touches the board. The table is sorted by it, and a new
        // ball has to keep that order.
        double Floor;
        double Diameter;
        int Colour;
    };
    // Back to front, so nearer balls cover farther ones.
    static constexpr std::array<PlacedBall, 9> Balls{{
        {92, 236, 30, 5},
        {300, 238, 32, 1},
        {168, 246, 38, 6},
        {240, 252, 40, 3},
        {52, 290, 58, 2},
        {342, 300, 64, 4},
        {134, 336, 84, 0},
        {258, 350, 92, 2},
        {196, 372, 30, 1},
    }};
    for (const PlacedBall& b : Balls) {
        const QPointF centre(b.X, b.Floor - b.Diameter / 2);
        // A faint mirror image in the polished board, then the contact shadow.
        painter.save();
        // Set before the flip, so the clip is in upright coordinates and keeps the mirror image
        // below the contact line.
        painter.setClipRect(QRectF(0, b.Floor, SplashWidth, SplashHeight));
        // Together with the flip this maps y to 2 * Floor - y. For the ball with floor 336 and
        // diameter 84 the centre moves from 294 to 378, while the contact line stays put.
        painter.translate(0, 2 * b.Floor);
        painter.scale(1, -1);
        painter.setOpacity(0.22);
        PaintBall(painter, centre, b.Diameter, b.Colour, scale);
        painter.restore();

        QRadialGradient shadow(QPointF(b.X, b.Floor), b.Diameter * 0.5);
        shadow.setColorAt(0, QColor(0, 0, 6, 230));
        shadow.setColorAt(0.5, QColor(0, 0, 6, 120));
        shadow.setColorAt(1, QColor(0, 0, 6, 0));
        painter.save();
        // Squashes the circle about the contact point. The gradient is squashed along with it, so
        // a radius of 42 becomes a shadow 42 by 8.4.
        painter.translate(b.X, b.Floor);
        painter.scale(1.0, 0.2);
        painter.translate(-b.X, -b.Floor);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawEllipse(QPointF(b.X, b.Floor), b.Diameter * 0.5, b.Diameter * 0.5);
        painter.restore();
        PaintBall(painter, centre, b.Diameter, b.Colour, scale);
    }
}

void CTitleArt::PaintSplashLettering(QPainter& painter, int scale)
{
    const QSize size(SplashWidth, SplashHeight);
    const QRectF whole(QPointF(0, 0), size);
    const QPainterPath name = CLettering::Fit(QStringLiteral("Zuvaltrin"), QRectF(22, 34, 356, 78), 0.18);
    painter.drawImage(whole, CLettering::Glow(name, size, QColor(255, 130, 20, 170), 12, scale));
    CLettering::PaintMetal(painter, name, GoldTop, GoldBottom, GoldOutline);

    const QPainterPath year = CLettering::Fit(QStringLiteral("2001"), QRectF(150, 122, 100, 28), 0.18);
    painter.drawImage(whole, CLettering::Glow(year, size, QColor(120, 170, 255, 140), 8, scale));
    CLettering::PaintMetal(painter, year, SilverTop, SilverBottom, SilverOutline);

    for (const QPointF& at : {QPointF(44, 40), QPointF(350, 108), QPointF(262, 30), QPointF(120, 124)})
        PaintTwinkle(painter, at, 9, 230);

    // The version at the bottom right, over its own shadow.
    const QRawFont font = FontFile::Font(FontFile::EFace::SansBold, 13);
    // ZV_VERSION has to expand to a string literal, since it is joined to the prefix at compile
    // time.
    const QString version = QStringLiteral("v " ZV_VERSION);
    const QPainterPath text = FontFile::Outline(font, version);
    // The outline starts at x = 0 on its baseline, so this puts the end of the text 12 from the
    // right edge and its descent 8 above the bottom.
    const QPointF baseline(SplashWidth - 12 - FontFile::Advance(font, version),
                           SplashHeight - 8 - FontFile::Descent(font));
    painter.fillPath(text.translated(baseline + QPointF(1, 1)), QColor(0, 0, 0, 160));
    painter.fillPath(text.translated(baseline), QColor(214, 224, 255));
}

void CTitleArt::PaintTwinkle(QPainter& painter, const QPointF& centre, double reach, int alpha)
{
    painter.save();
    // The glow stops at 0.8 of the reach and has half the star's alpha, so the tips stand out
    // beyond it.
    QRadialGradient glow(centre, reach * 0.8);
    glow.setColorAt(0, QColor(255, 240, 200, alpha / 2));
    glow.setColorAt(1, QColor(255, 240, 200, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, reach * 0.8, reach * 0.8);
    painter.setBrush(QColor(255, 250, 235, alpha));
    painter.drawPath(TwinklePath(centre, reach));
    painter.restore();
}
