// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "skins/CSkin.h"

#include "framework/ImageResources.h"
#include "skins/BallImageIds.h"
#include "skins/BallPicture.h"
#include "skins/SkinFolder.h"
#include "tests/support/RealTimeBound.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks that CSkin takes its backgrounds, ball pictures and info colours from one folder and
// falls back to built-in ones where the folder has no usable file. The tests write pictures or a
// colour file into the fixture's temporary folder, call LoadFrom and compare the skin's fields
// with what LoadBitmap gives or with the colours written. Files have to be in place before
// LoadFrom, so a test that changes the folder loads again. Texture yields a null image for a brush
// without a texture, so a missing brush fails the comparison instead of passing unseen.
QImage Texture(const QBrush& brush)
{
    return brush.style() == Qt::TexturePattern ? brush.textureImage() : QImage();
}

QImage Filled(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

class CSkinTest : public testing::Test
{
protected:
    void Save(const QString& file, const QImage& picture)
    {
        // A failed assertion here returns from Save alone; the calling test is marked as failed
        // but goes on.
        ASSERT_TRUE(picture.save(QDir(Folder.path()).filePath(file), "BMP"));
    }

    QTemporaryDir Folder;
    // Kept through one test, so a second LoadFrom works on what the first one left; the colour
    // test below depends on that.
    CSkin Skin;
};

TEST_F(CSkinTest, EachBackgroundComesFromItsFileElseBuiltIn)
{
    struct Case
    {
        const char* name;
        const char* file;
        int builtInId;
        // A pointer to member lets one loop check different pictures of the same skin, read as
        // Skin.*row.field.
        QImage CSkin::*field;
    };
    const std::vector<Case> cases = {
        {"board background", "MainFrameBackground.bmp", 131, &CSkin::MainFrameBackground},
        {"free cell", "FreeTile.bmp", 132, &CSkin::FreeTile},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // This row's file doesn't exist yet. The file of an earlier row is still in the folder,
        // but it has another name and so doesn't matter here.
        Skin.LoadFrom(Folder.path());
        EXPECT_EQ(Skin.*row.field, LoadBitmap(row.builtInId));
        // Unequal sides would show width and height being exchanged.
        Save(QString::fromLatin1(row.file), Filled(12, 7, qRgb(9, 8, 7)));
        Skin.LoadFrom(Folder.path());
        EXPECT_EQ((Skin.*row.field).size(), QSize(12, 7));
        EXPECT_EQ((Skin.*row.field).pixel(3, 3), qRgb(9, 8, 7));
    }
}

TEST_F(CSkinTest, DialogBrushTilesTheDialogPicture)
{
    Skin.LoadFrom(Folder.path());
    EXPECT_EQ(Texture(Skin.DialogBrush), LoadBitmap(200));

    Save(QStringLiteral("DialogBackground.bmp"), Filled(20, 10, qRgb(1, 2, 3)));
    Skin.LoadFrom(Folder.path());
    EXPECT_EQ(Skin.DialogBrush.style(), Qt::TexturePattern);
    EXPECT_EQ(Texture(Skin.DialogBrush).size(), QSize(20, 10));
    EXPECT_EQ(Texture(Skin.DialogBrush).pixel(5, 5), qRgb(1, 2, 3));
}

TEST_F(CSkinTest, UnknownSkinNameGivesTheBuiltInBackgrounds)
{
    // Load takes a skin's name where LoadFrom takes a folder. A name that matches no skin must
    // still leave usable pictures, not null ones.
    Skin.Load(QStringLiteral("NoSuchSkin"));
    EXPECT_EQ(Skin.MainFrameBackground, LoadBitmap(131));
    EXPECT_EQ(Skin.FreeTile, LoadBitmap(132));
    EXPECT_EQ(Texture(Skin.DialogBrush), LoadBitmap(200));
}

TEST_F(CSkinTest, AnEmptySkinHoldsNoBackground)
{
    Save(QStringLiteral("MainFrameBackground.bmp"), Filled(4, 4, qRgb(1, 1, 1)));
    Save(QStringLiteral("FreeTile.bmp"), Filled(4, 4, qRgb(1, 1, 1)));
    Save(QStringLiteral("DialogBackground.bmp"), Filled(4, 4, qRgb(1, 1, 1)));
    // Loaded first so that the fields hold something; otherwise the checks below would pass
    // without the assignment clearing anything.
    Skin.LoadFrom(Folder.path());
    Skin = CSkin();
    EXPECT_TRUE(Skin.MainFrameBackground.isNull());
    EXPECT_TRUE(Skin.FreeTile.isNull());
    EXPECT_EQ(Skin.DialogBrush.style(), Qt::NoBrush);
}

TEST_F(CSkinTest, OneLoadTakesBallsColoursAndBackgroundsFromTheSameFolder)
{
    Save(QStringLiteral("Green1.bmp"), Filled(50, 50, qRgb(0, 90, 0)));
    Save(QStringLiteral("FreeTile.bmp"), Filled(50, 50, qRgb(9, 8, 7)));
    QFile colours(QDir(Folder.path()).filePath(QStringLiteral("_colors.skn")));
    ASSERT_TRUE(colours.open(QIODevice::WriteOnly));
    colours.write("INFOFC 1 2 3\nINFOBC 4 5 6\n");
    // Closing writes out the buffered bytes, which LoadFrom has to find on the disk.
    colours.close();

    Skin.LoadFrom(Folder.path());
    EXPECT_EQ(Skin.BallImages.Image(1, 0).pixel(25, 25), qRgb(0, 90, 0));
    // Green1.bmp is colour 1, index 0. Index 1 of the same colour has no file, so it must be the
    // built-in bitmap put through MakeBallPicture: the fallback works per picture, not per skin.
    EXPECT_EQ(Skin.BallImages.Image(1, 1), MakeBallPicture(LoadBitmap(BallBitmapId(1, 1))));
    EXPECT_EQ(Skin.FreeTile.pixel(25, 25), qRgb(9, 8, 7));
    EXPECT_EQ(Skin.InfoFore, qRgb(1, 2, 3));
    EXPECT_EQ(Skin.InfoBack, qRgb(4, 5, 6));
}

TEST_F(CSkinTest, ASkinOfPicturesTooLargeToDecodeLoadsAtOnceAndLooksBuiltIn)
{
    // One small compressed file that would decode to 5600 × 5600 pixels, as
    // every picture of the skin.
    QImage huge(5600, 5600, QImage::Format_Grayscale8);
    // One even shade compresses to very little, though the decoded picture takes 5600 × 5600 =
    // 31,360,000 bytes.
    huge.fill(7);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(huge.save(&buffer, "PNG"));
    QStringList files{QStringLiteral("MainFrameBackground.bmp"), QStringLiteral("FreeTile.bmp"),
                      QStringLiteral("DialogBackground.bmp")};
    for (int colour = 0; colour < kColorCount; ++colour)
        for (int index = 0; index < BallImage::Count; ++index)
            files << BallFileName(colour, index);
    // Three backgrounds and 84 ball pictures. The count fails if the loops above stop covering the
    // whole set.
    ASSERT_EQ(files.size(), 87);
    for (const QString& file : files) {
        QFile out(QDir(Folder.path()).filePath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }

    QElapsedTimer timer;
    timer.start();
    Skin.LoadFrom(Folder.path());
    // The bound covers the 87 files together, so decoding even some of them would show.
    EXPECT_LT(timer.elapsed(), RealTimeBoundMs(1000));
    EXPECT_EQ(Skin.MainFrameBackground, LoadBitmap(131));
    EXPECT_EQ(Skin.FreeTile, LoadBitmap(132));
    EXPECT_EQ(Texture(Skin.DialogBrush), LoadBitmap(200));
    for (int colour = 0; colour < kColorCount; ++colour)
        for (int index = 0; index < BallImage::Count; ++index)
            EXPECT_EQ(Skin.BallImages.Image(colour, index), MakeBallPicture(LoadBitmap(BallBitmapId(colour, index))));
}

TEST_F(CSkinTest, AColourTheNextSkinDoesNotSetStaysAndNoColourFileIsGreenOnBlack)
{
    struct ColourCase
    {
        const char* name;
        const char* colourFile; // none when null
        QRgb fore;
        QRgb back;
    };
    // The rows run in this order on one skin. The second expects the foreground 1 2 3 that the
    // first one set, and the third expects both colours to be reset, so they can't be reordered.
    const std::vector<ColourCase> cases = {
        {"both set", "INFOFC 1 2 3\nINFOBC 4 5 6\n", qRgb(1, 2, 3), qRgb(4, 5, 6)},
        {"only the background", "INFOBC 7 8 9\n", qRgb(1, 2, 3), qRgb(7, 8, 9)},
        {"no colour file", nullptr, kDefaultInfoFore, kDefaultInfoBack},
    };
    const QString file = QDir(Folder.path()).filePath(QStringLiteral("_colors.skn"));
    for (const ColourCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Without this the last row would still read the second row's file. On the first row there
        // is nothing to remove, and the result is ignored.
        QFile::remove(file);
        if (row.colourFile) {
            QFile colours(file);
            ASSERT_TRUE(colours.open(QIODevice::WriteOnly));
            // The file closes at the end of this block, before LoadFrom reads it.
            colours.write(row.colourFile);
        }
        Skin.LoadFrom(Folder.path());
        EXPECT_EQ(Skin.InfoFore, row.fore);
        EXPECT_EQ(Skin.InfoBack, row.back);
    }
}

} // namespace
