// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

// Runs on a screen of two device pixels per point (QT_SCALE_FACTOR=2).
#include "view/CZuvaltrinView.h"

#include "game/EBoardKey.h"
#include "game/CellCodes.h"
#include "skins/BallImageIds.h"
#include "skins/SkinColors.h"
#include "tests/support/ViewHarness.h"
#include "view/CScreenPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ViewHighDpiTest : public testing::Test, protected ViewHarness
{
protected:
    ViewHighDpiTest()
    {
        document.Board[GridIndex(5, 5)] = 2;
        view.RepaintAll();
    }

    // The pixels of board cell (row, col) on the surface.
    QImage Cell(int row, int col) const
    {
        const QRect cell = CellRect(row, col);
        return view.Surface().copy(QRect(cell.topLeft() * 2, cell.size() * 2));
    }
};

// The share of the aligned 2 × 2 blocks of `picture` inside `area` whose
// four pixels are not all alike: 0 for a picture doubled pixel by pixel.
double MixedBlocks(const QImage& picture, const QRect& area)
{
    int mixed = 0;
    int blocks = 0;
    for (int y = area.top(); y < area.bottom(); y += 2)
        for (int x = area.left(); x < area.right(); x += 2) {
            const QRgb first = picture.pixel(x, y);
            mixed += picture.pixel(x + 1, y) != first || picture.pixel(x, y + 1) != first
                     || picture.pixel(x + 1, y + 1) != first;
            ++blocks;
        }
    return static_cast<double>(mixed) / blocks;
}

// A skin folder beside the program whose tile and blue ball are smooth
// gradients of 50 × 50 pixels, as a skin's pictures are; with `scale` 2,
// "FreeTile@2x.bmp" and "Blue1@2x.bmp" of 100 × 100 pixels beside them.
class GradientSkin
{
public:
    explicit GradientSkin(int scale = 1)
    {
        const QString skins = QCoreApplication::applicationDirPath() + QStringLiteral("/Skins");
        QDir().mkpath(skins);
        Folder = std::make_unique<QTemporaryDir>(skins + QStringLiteral("/gradient-XXXXXX"));
        Write(1, QString());
        if (scale == 2)
            Write(2, QStringLiteral("@2x"));
    }

    QString Name() const { return QDir(Folder->path()).dirName(); }

private:
    void Write(int scale, const QString& mark) const
    {
        const int side = 50 * scale;
        QImage tile(side, side, QImage::Format_RGB32);
        QImage ball(side, side, QImage::Format_RGB32);
        ball.fill(qRgb(206, 199, 206));
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                tile.setPixel(x, y, qRgb(4 * x / scale, 4 * y / scale, 100));
                const int dx = x - side / 2;
                const int dy = y - side / 2;
                if (dx * dx + dy * dy < 400 * scale * scale)
                    ball.setPixel(x, y, qRgb(20, 5 * x / scale, 5 * y / scale));
            }
        tile.save(QDir(Folder->path()).filePath(QStringLiteral("FreeTile%1.bmp").arg(mark)), "BMP");
        ball.save(QDir(Folder->path()).filePath(QStringLiteral("Blue1%1.bmp").arg(mark)), "BMP");
    }

    std::unique_ptr<QTemporaryDir> Folder;
};

} // namespace

TEST_F(ViewHighDpiTest, SurfaceHasTheScreensResolution)
{
    ASSERT_EQ(view.devicePixelRatioF(), 2.0);
    EXPECT_EQ(view.Surface().size(), kClient * 2);
    EXPECT_EQ(view.Surface().devicePixelRatio(), 2.0);
}

TEST_F(ViewHighDpiTest, BuiltInBallsShowTheirPicturesAtTwiceTheSize)
{
    const QImage& ball = skin.BallImages.Image(2, 0);
    ASSERT_EQ(ball.devicePixelRatio(), 2.0);
    ASSERT_EQ(ball.size(), QSize(100, 100));
    // Tile and ball pixel for pixel, as the pictures hold them.
    QImage expected(100, 100, QImage::Format_RGB32);
    expected.setDevicePixelRatio(2);
    {
        QPainter painter(&expected);
        painter.drawImage(0, 0, skin.FreeTile);
        painter.drawImage(0, 0, ball);
    }
    const QImage cell = Cell(4, 4);
    for (const QPoint p : {QPoint(50, 50), QPoint(36, 30), QPoint(61, 70), QPoint(45, 22)})
        EXPECT_EQ(cell.pixel(p), expected.pixel(p)) << p.x() << "," << p.y();
    EXPECT_EQ(cell, expected);
    // Doubled pixels would make every 2 × 2 block of the ball one colour.
    EXPECT_GT(MixedBlocks(cell, QRect(30, 30, 40, 40)), 0.3);
}

TEST_F(ViewHighDpiTest, SkinFolderPicturesAreScaledSmoothly)
{
    // Pictures doubled pixel by pixel would give no mixed block at all.
    const GradientSkin gradient;
    skin.Load(gradient.Name());
    view.ApplySkin();
    EXPECT_GT(MixedBlocks(Cell(4, 4), QRect(30, 30, 40, 40)), 0.9);
    EXPECT_GT(MixedBlocks(Cell(0, 0), QRect(10, 10, 80, 80)), 0.9);
}

TEST_F(ViewHighDpiTest, SkinPicturesAtTwiceTheSizeAreShownPixelForPixel)
{
    const GradientSkin gradient(2);
    skin.Load(gradient.Name());
    view.ApplySkin();
    const QImage& tile = skin.FreeTile;
    const QImage& ball = skin.BallImages.Image(2, 0);
    ASSERT_EQ(tile.size(), QSize(100, 100));
    ASSERT_EQ(ball.size(), QSize(100, 100));
    QImage expected(100, 100, QImage::Format_RGB32);
    expected.setDevicePixelRatio(2);
    {
        QPainter painter(&expected);
        painter.drawImage(0, 0, tile);
        painter.drawImage(0, 0, ball);
    }
    EXPECT_EQ(Cell(4, 4), expected);
    EXPECT_EQ(Cell(0, 0), tile.convertToFormat(QImage::Format_RGB32));
}

TEST_F(ViewHighDpiTest, BackgroundTilesRepeatAtTheirSizeInPoints)
{
    const QImage tile = CScreenPictures().At(skin.MainFrameBackground, 2.0);
    ASSERT_EQ(tile.deviceIndependentSize(), skin.MainFrameBackground.deviceIndependentSize());
    const QImage& surface = view.Surface();
    // Left of the board and below it, in device pixels.
    for (const QPoint p : {QPoint(20, 2 * kOrigin.y()), QPoint(2 * 100, 2 * 400), QPoint(1367, 1139)})
        EXPECT_EQ(surface.pixel(p), tile.pixel(p.x() % tile.width(), p.y() % tile.height())) << p.x() << "," << p.y();
}

TEST_F(ViewHighDpiTest, CursorFrameHasSharpEdgesOfWholePoints)
{
    rules.OnKeyDown(EBoardKey::Down);
    const QImage cell = Cell(4, 4);
    // Each band of the frame is twice as many pixels wide as at one pixel per point.
    for (const int x : {0, 1})
        EXPECT_EQ(cell.pixel(x, 50), qRgb(0, 0, 0)) << x;
    for (const int x : {2, 3, 4, 5, 6, 7})
        EXPECT_EQ(cell.pixel(x, 50), qRgb(255, 255, 255)) << x;
    for (const int x : {8, 9})
        EXPECT_EQ(cell.pixel(x, 50), qRgb(0, 0, 0)) << x;
}

namespace {

// The skins the game ships, as the generator writes them into the sources.
const QDir kShippedSkins(QStringLiteral(ZV_SHIPPED_SKINS));

QImage ShippedPicture(const QString& skin, const QString& file)
{
    return QImage(QDir(kShippedSkins.filePath(skin)).filePath(file)).convertToFormat(QImage::Format_RGB32);
}

// "Blue1.bmp" at two device pixels per point: "Blue1@2x.bmp".
QString AtTwiceTheSize(const QString& file)
{
    return QString(file).replace(QStringLiteral(".bmp"), QStringLiteral("@2x.bmp"));
}

// The ball laid on the tile with its key colour cut out, as the cell shows it.
QImage OnTile(const QImage& ball, const QImage& tile)
{
    QImage cell = tile;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (ball.pixel(x, y) != kTransparentKey)
                cell.setPixel(x, y, ball.pixel(x, y));
    return cell;
}

} // namespace

TEST_F(ViewHighDpiTest, ShippedSkinsShowTheirPicturesAtTwiceTheSizePixelForPixel)
{
    for (const QString& name : {QStringLiteral("Neon"), QStringLiteral("Oak"), QStringLiteral("Symbols")}) {
        SCOPED_TRACE(name.toStdString());
        skin.LoadFrom(kShippedSkins.filePath(name), 2.0);
        view.ApplySkin();
        const QImage tile = ShippedPicture(name, QStringLiteral("FreeTile@2x.bmp"));
        const QImage ball = ShippedPicture(name, AtTwiceTheSize(BallFileName(2, 0)));
        ASSERT_EQ(tile.size(), QSize(100, 100));
        ASSERT_EQ(ball.size(), QSize(100, 100));
        // Every cell of the board: the free tile, and the blue ball on its tile.
        const QImage blue = OnTile(ball, tile);
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col)
                EXPECT_EQ(Cell(row, col), row == 4 && col == 4 ? blue : tile) << row << "," << col;
        // The view's background, left of the board, below it and in the far corner.
        const QImage back = ShippedPicture(name, QStringLiteral("MainFrameBackground@2x.bmp"));
        ASSERT_EQ(back.size(), QSize(144, 144));
        const QImage& surface = view.Surface();
        for (const QPoint p : {QPoint(20, 2 * kOrigin.y()), QPoint(2 * 100, 2 * 400), QPoint(1367, 1139)})
            EXPECT_EQ(surface.pixel(p), back.pixel(p.x() % back.width(), p.y() % back.height()))
                << p.x() << "," << p.y();
    }
}
