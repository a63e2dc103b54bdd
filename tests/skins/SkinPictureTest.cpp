// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "skins/SkinPicture.h"

#include "framework/ImageResources.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks how LoadSkinPicture chooses between a skin's file, its @2x file and the built-in bitmap,
// and which pictures DecodeSkinPicture refuses. The tests encode pictures in memory, write them
// into a temporary folder and load them through the fixture's Load. The two colours tell
// afterwards which file a picture came from: kPlain fills the ordinary one and kDoubled the one at
// twice the size.
constexpr QRgb kPlain = qRgb(1, 2, 3);
constexpr QRgb kDoubled = qRgb(4, 5, 6);

QImage Filled(const QSize& size, QRgb colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The format is independent of the file name, so PNG bytes can be put into a file called .bmp.
QByteArray Encoded(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

class SkinPictureTest : public testing::Test
{
protected:
    QString PathOf(const QString& file) const { return QDir(Folder.path()).filePath(file); }

    void Write(const QString& file, const QByteArray& bytes)
    {
        QFile out(PathOf(file));
        // Truncating matters where a test writes the same name again: a shorter picture would
        // otherwise keep the tail of a longer one.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }

    void Save(const QString& file, const QImage& picture) { Write(file, Encoded(picture, "BMP")); }

    // Bitmap 132 is the fallback for whichever file name is asked for. An empty point size leaves
    // the size to the picture.
    QImage Load(const QString& file, qreal ratio, const QSize& pointSize = {}) const
    {
        return LoadSkinPicture(Folder.path(), file, 132, ratio, pointSize);
    }

    QTemporaryDir Folder;
};

TEST_F(SkinPictureTest, PictureComesFromTheFileElseFromTheBuiltInSet)
{
    Save(QStringLiteral("FreeTile.bmp"), Filled({8, 6}, kPlain));
    const QImage fromFile = Load(QStringLiteral("FreeTile.bmp"), 1.0);
    EXPECT_EQ(fromFile.size(), QSize(8, 6));
    EXPECT_EQ(fromFile.pixel(0, 0), kPlain);
    EXPECT_EQ(Load(QStringLiteral("Missing.bmp"), 1.0), LoadBitmap(132));

    // The first two letters are those of a real BMP file, but no valid header follows. The file
    // exists and still has to give way to the built-in picture.
    Write(QStringLiteral("Damaged.bmp"), "BM not really a bitmap");
    EXPECT_EQ(Load(QStringLiteral("Damaged.bmp"), 1.0), LoadBitmap(132));
}

TEST(SkinPictureNameTest, ThePictureAtTwiceTheSizeCarriesTheMarkBeforeItsExtension)
{
    struct NameCase
    {
        const char* name;
        const char* doubled;
    };
    // The mark goes in front of the dot, or to the end of a name that has none.
    const std::vector<NameCase> cases = {
        {"Red1.bmp", "Red1@2x.bmp"},
        {"Turqu_preview.bmp", "Turqu_preview@2x.bmp"},
        {"MainFrameBackground.bmp", "MainFrameBackground@2x.bmp"},
        {"NoExtension", "NoExtension@2x"},
    };
    for (const NameCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DoubledFileName(QString::fromLatin1(row.name)), QString::fromLatin1(row.doubled));
    }
}

TEST_F(SkinPictureTest, AboveOneDevicePixelPerPointThePictureAtTwiceTheSizeComesFirst)
{
    // A = the skin's own picture of 8 × 6; B = its file at twice the size.
    struct DoubledCase
    {
        const char* name;
        bool plainFile;
        const char* doubledFile; // none when null; "damaged" for bytes of no picture
        QSize doubledSize;
        qreal ratio;
        QSize pointSize; // empty: the picture's own
        QRgb colour;     // 0: the built-in picture
        QSize pixels;
        qreal pictureRatio;
    };
    // The @2x file counts only at exactly twice the expected size. For the plain 8 × 6 that is 16
    // × 12, so 15 × 12 is refused; a given size of 50 × 50 asks for 100 × 100 whatever the plain
    // file measures; without a plain file the built-in picture sets the size, so 100 × 100 is
    // taken and 16 × 12 isn't.
    const std::vector<DoubledCase> cases = {
        {"one pixel per point ignores it", true, "png", {16, 12}, 1.0, {}, kPlain, {8, 6}, 1.0},
        {"two pixels per point take it", true, "png", {16, 12}, 2.0, {}, kDoubled, {16, 12}, 2.0},
        {"any ratio above one takes it", true, "bmp", {16, 12}, 1.5, {}, kDoubled, {16, 12}, 2.0},
        {"without it the plain picture stays", true, nullptr, {}, 2.0, {}, kPlain, {8, 6}, 1.0},
        {"one pixel too narrow is refused", true, "bmp", {15, 12}, 2.0, {}, kPlain, {8, 6}, 1.0},
        {"the plain size is refused", true, "bmp", {8, 6}, 2.0, {}, kPlain, {8, 6}, 1.0},
        {"a damaged one is refused", true, "damaged", {}, 2.0, {}, kPlain, {8, 6}, 1.0},
        {"a given size counts, not the plain picture's",
         true,
         "bmp",
         {100, 100},
         2.0,
         {50, 50},
         kDoubled,
         {100, 100},
         2.0},
        {"twice the built-in picture without a plain file",
         false,
         "bmp",
         {100, 100},
         2.0,
         {},
         kDoubled,
         {100, 100},
         2.0},
        {"not twice the built-in picture", false, "bmp", {16, 12}, 2.0, {}, 0, {100, 100}, 2.0},
    };
    const QString plain = QStringLiteral("FreeTile.bmp");
    const QString doubled = QStringLiteral("FreeTile@2x.bmp");
    for (const DoubledCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Both files go before each row, as a leftover @2x file would be picked up by the rows
        // that have none.
        QFile::remove(PathOf(plain));
        QFile::remove(PathOf(doubled));
        if (row.plainFile)
            Save(plain, Filled({8, 6}, kPlain));
        // Comes before the general branch because "damaged" is a marker and no format that Encoded
        // could write.
        if (row.doubledFile && qstrcmp(row.doubledFile, "damaged") == 0)
            Write(doubled, "BM not really a bitmap");
        else if (row.doubledFile)
            Write(doubled, Encoded(Filled(row.doubledSize, kDoubled), row.doubledFile));

        const QImage picture = Load(plain, row.ratio, row.pointSize);
        // qRgb sets the alpha to 255, so no real colour is 0 and the value is free to mean the
        // built-in picture. Such a row skips the checks of size and ratio below.
        if (row.colour == 0) {
            EXPECT_EQ(picture, LoadBitmapFrom(QStringLiteral(":/bitmap"), 132, row.ratio));
            continue;
        }
        EXPECT_EQ(picture.size(), row.pixels);
        // At a ratio of 1.5 the @2x picture still reports 2.0: the value describes the picture's
        // own pixels per point, not the screen's.
        EXPECT_EQ(picture.devicePixelRatio(), row.pictureRatio);
        EXPECT_EQ(picture.pixel(0, 0), row.colour);
    }
}

TEST_F(SkinPictureTest, APictureOverTheSideLimitIsRefusedFromItsHeader)
{
    struct SizeCase
    {
        const char* name;
        QSize size;
        const char* format;
        bool loads;
    };
    // Width and height go over the limit by one pixel in turn, so a check of just one side would
    // fail a row.
    const std::vector<SizeCase> cases = {
        {"at the limit", {kMaxSkinPictureSide, kMaxSkinPictureSide}, "PNG", true},
        {"a pixel too wide", {kMaxSkinPictureSide + 1, 4}, "PNG", false},
        {"a pixel too high", {4, kMaxSkinPictureSide + 1}, "BMP", false},
        {"far too large", {5600, 5600}, "PNG", false},
    };
    for (const SizeCase& row : cases) {
        SCOPED_TRACE(row.name);
        // One byte per pixel keeps the largest row at about 31 million bytes.
        QImage picture(row.size, QImage::Format_Grayscale8);
        picture.fill(7);
        const QByteArray bytes = Encoded(picture, row.format);
        EXPECT_EQ(!DecodeSkinPicture(bytes).isNull(), row.loads);
        Write(QStringLiteral("FreeTile.bmp"), bytes);
        // A refused picture shows as the size of the built-in one, since Load falls back instead
        // of returning a null image.
        EXPECT_EQ(Load(QStringLiteral("FreeTile.bmp"), 1.0).size(), row.loads ? row.size : LoadBitmap(132).size());
    }
}

} // namespace
