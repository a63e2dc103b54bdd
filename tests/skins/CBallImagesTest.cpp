// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "skins/CBallImages.h"

#include "framework/ImageResources.h"
#include "skins/BallPicture.h"
#include "skins/SkinFolder.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks how the ball pictures are put together from the built-in set and the files of a skin.
// Tests save BMP files into a skin folder under a temporary program folder, load the set from
// there and compare single pixels and sizes. Pixels in this key colour must come out transparent.
// A picture without a file of its own has to equal the built-in one, and the screen's pixel ratio
// decides whether a file of twice the size is taken.
constexpr QRgb kKey = qRgb(206, 199, 206);

// This format has no alpha, so transparency in the result has to come from the key colour.
QImage Filled(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// A colour of its own for every picture of the set.
QRgb MarkOf(int colour, int index)
{
    // Red carries the colour and green the index: colour 2, index 1 gives 70, 30, 77. Blue stays
    // at 77, so no mark can equal the key colour, whose blue is 206.
    return qRgb(10 + colour * 30, 10 + index * 20, 77);
}

class CBallImagesTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(SkinsRoot())); }

    QString SkinsRoot() const { return SkinFolderIn(Program.path(), QString()); }

    void Save(const QString& skinName, const QString& file, const QImage& picture)
    {
        const QString folder = SkinFolderIn(Program.path(), skinName);
        ASSERT_TRUE(QDir().mkpath(folder));
        // BMP keeps the pixels unchanged, which lets the tests compare exact colours after
        // loading.
        ASSERT_TRUE(picture.save(QDir(folder).filePath(file), "BMP"));
    }

    CBallImages Loaded(const QString& skinName, qreal ratio = 1.0) const
    {
        CBallImages images;
        images.Load(SkinFolderIn(Program.path(), skinName), ratio);
        return images;
    }

    QTemporaryDir Program;
};

// Leaves out the one picture that a test replaced. Passing -1 for both numbers matches none, so
// the full set is compared.
void ExpectBuiltInExcept(const CBallImages& images, int skipColour, int skipIndex)
{
    for (int colour = 0; colour < kColorCount; ++colour) {
        for (int index = 0; index < BallImage::Count; ++index) {
            if (colour == skipColour && index == skipIndex)
                continue;
            SCOPED_TRACE(BallFileName(colour, index).toStdString());
            EXPECT_EQ(images.Image(colour, index), MakeBallPicture(LoadBitmap(BallBitmapId(colour, index))));
        }
    }
}

TEST_F(CBallImagesTest, OneFileReplacesOnlyItsOwnPicture)
{
    struct Case
    {
        const char* name;
        QString skinName;
    };
    const std::vector<Case> cases = {
        {"a skin folder", QStringLiteral("Ocean")},
        {"directly in Skins, for the built-in skin", QString()},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QImage red = Filled(BallImage::Size, BallImage::Size, qRgb(200, 0, 0));
        // One key pixel in the corner, next to a red one, shows that the key colour alone turns
        // transparent.
        red.setPixel(0, 0, kKey);
        Save(row.skinName, QStringLiteral("Red1.bmp"), red);

        const CBallImages images = Loaded(row.skinName);
        const QImage& rest = images.Image(0, 0);
        ASSERT_EQ(rest.size(), QSize(BallImage::Size, BallImage::Size));
        EXPECT_EQ(rest.format(), QImage::Format_ARGB32_Premultiplied);
        // In the premultiplied format a fully transparent pixel has no colour left either, so its
        // whole value is 0.
        EXPECT_EQ(rest.pixel(0, 0), 0u) << "the key colour is transparent";
        EXPECT_EQ(rest.pixel(1, 0), qRgb(200, 0, 0));
        ExpectBuiltInExcept(images, 0, 0);
        // The picture is taken away again so that it cannot influence the next case.
        QDir(SkinFolderIn(Program.path(), row.skinName)).remove(QStringLiteral("Red1.bmp"));
    }
}

TEST_F(CBallImagesTest, EveryFileGoesToItsOwnPicture)
{
    for (int colour = 0; colour < kColorCount; ++colour) {
        for (int index = 0; index < BallImage::Count; ++index)
            Save(QStringLiteral("Full"), BallFileName(colour, index),
                 Filled(BallImage::Size, BallImage::Size, MarkOf(colour, index)));
    }
    const CBallImages images = Loaded(QStringLiteral("Full"));
    for (int colour = 0; colour < kColorCount; ++colour) {
        for (int index = 0; index < BallImage::Count; ++index) {
            SCOPED_TRACE(BallFileName(colour, index).toStdString());
            // The middle of a ball 50 pixels wide, where each file was filled with its own mark.
            // Two files mixed up would show the wrong one.
            EXPECT_EQ(images.Image(colour, index).pixel(25, 25), MarkOf(colour, index));
        }
    }
}

TEST_F(CBallImagesTest, SkinWithoutFolderLooksBuiltIn)
{
    ExpectBuiltInExcept(Loaded(QStringLiteral("NoSuchSkin")), -1, -1);
}

TEST_F(CBallImagesTest, PictureOfAnotherSizeIsScaled)
{
    // Left half key colour, right half blue: after scaling the halves stay
    // transparent and blue.
    QImage large = Filled(100, 100, qRgb(0, 0, 255));
    // The halves meet at column 50, which falls on column 25 once 100 pixels are scaled down to
    // 50.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 50; ++x)
            large.setPixel(x, y, kKey);
    }
    Save(QStringLiteral("Large"), QStringLiteral("Blue3.bmp"), large);

    const CBallImages images = Loaded(QStringLiteral("Large"));
    // File numbers start at 1 and indexes at 0, so Blue3.bmp is index 2.
    const QImage& scaled = images.Image(2, 2);
    EXPECT_EQ(scaled.size(), QSize(BallImage::Size, BallImage::Size));
    // Columns 10 and 40 lie well away from the seam at 25, where scaling may blend the two halves.
    EXPECT_EQ(qAlpha(scaled.pixel(10, 25)), 0);
    EXPECT_EQ(scaled.pixel(40, 25), qRgb(0, 0, 255));
}

TEST_F(CBallImagesTest, TheSkinsBallAtTwiceTheSizeIsTakenOnASharpScreen)
{
    struct DoubledCase
    {
        const char* name;
        int doubledSide; // of "Blue3@2x.bmp"
        qreal ratio;
        QSize pixels;
        QRgb colour;
    };
    // The doubled file is taken when the ratio is 2 and its side is 2 * 50 = 100. A side of 120 is
    // twice the plain file's 60 but not twice the ball, so the plain file is used, scaled to 50.
    const std::vector<DoubledCase> cases = {
        {"one pixel per point", 100, 1.0, {50, 50}, qRgb(0, 0, 200)},
        {"two pixels per point", 100, 2.0, {100, 100}, qRgb(0, 0, 100)},
        {"twice the plain file, not twice the ball", 120, 2.0, {50, 50}, qRgb(0, 0, 200)},
    };
    for (const DoubledCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The plain file is of another size than a ball, so it is scaled.
        Save(QStringLiteral("Sharp"), QStringLiteral("Blue3.bmp"), Filled(60, 60, qRgb(0, 0, 200)));
        QImage doubled = Filled(row.doubledSide, row.doubledSide, qRgb(0, 0, 100));
        doubled.setPixel(0, 0, kKey);
        Save(QStringLiteral("Sharp"), QStringLiteral("Blue3@2x.bmp"), doubled);

        // Copied into a value because the loaded set is a temporary that ends with this statement.
        const QImage ball = Loaded(QStringLiteral("Sharp"), row.ratio).Image(2, 2);
        EXPECT_EQ(ball.size(), row.pixels);
        // On screen the ball measures the same in each case: 100 pixels at ratio 2 are 50 points,
        // just like 50 pixels at ratio 1.
        EXPECT_EQ(ball.deviceIndependentSize(), QSizeF(BallImage::Size, BallImage::Size));
        EXPECT_EQ(ball.pixel(25, 25), row.colour);
        // The plain file has no key pixel, so the corner is checked just where the doubled one was
        // taken.
        if (row.colour == qRgb(0, 0, 100)) {
            EXPECT_EQ(ball.pixel(0, 0), 0u) << "the key colour is transparent";
        }
    }
}

TEST_F(CBallImagesTest, PictureAtTwiceTheSizeKeepsItsPixels)
{
    // A built-in picture for a sharp screen: 100 pixels square, 50 on screen.
    QImage doubled = Filled(100, 100, qRgb(0, 0, 255));
    // The key colour fills a single row. Scaling down to 50 would drop that row or blend it with
    // the blue below, so the checks on rows 0 and 1 show that the pixels were kept.
    for (int x = 0; x < 100; ++x)
        doubled.setPixel(x, 0, kKey);
    doubled.setDevicePixelRatio(2);
    const QImage ball = MakeBallPicture(doubled);
    EXPECT_EQ(ball.size(), QSize(100, 100));
    EXPECT_EQ(ball.devicePixelRatio(), 2.0);
    EXPECT_EQ(qAlpha(ball.pixel(50, 0)), 0);
    EXPECT_EQ(ball.pixel(50, 1), qRgb(0, 0, 255));
}

} // namespace
