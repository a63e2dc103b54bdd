// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "resources/ResourceIds.h"
#include "skins/BallImageIds.h"
#include "skins/SkinColors.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QRgb TransparentKey = kTransparentKey;

// Every built-in picture comes at its own size and, for screens of double
// density, at twice that.
const std::vector<int> Scales = {1, 2};

QImage Bitmap(int id, int scale = 1)
{
    const QString density = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QImage(QStringLiteral(":/bitmap/%1%2.png").arg(id).arg(density));
}

// How far, on average per channel, a double-size picture halved again may
// stray from the picture itself: it shows the same thing, only finer.
constexpr double SameLookBelow = 10;
// The toolbar's small pictures are set pixel by pixel; the large ones are
// the same pictures painted as shapes.
constexpr double RepaintedLookBelow = 24;
// A mask is only black or white, so its halved edges turn grey.
constexpr double MaskLookBelow = 16;

struct SizedBitmap
{
    const char* name;
    int id;
    int width;
    int height;
    double likeness = SameLookBelow;
};

const std::vector<SizedBitmap> FixedSizeBitmaps = {
    {"board background tile", 131, 72, 72},
    {"free cell", 132, 50, 50},
    {"dialog background tile", 200, 188, 47},
    {"title", 183, 174, 48},
    {"splash", 247, 400, 379},
    {"toolbar strip", 128, 96, 15, RepaintedLookBelow},
    {"ok normal", 192, 75, 30},
    {"ok lit", 191, 75, 30},
    {"ok mask", 194, 75, 30, MaskLookBelow},
    {"cancel normal", 189, 75, 30},
    {"cancel lit", 188, 75, 30},
    {"cancel mask", 190, 75, 30, MaskLookBelow},
    {"help normal", 196, 75, 30},
    {"help lit", 195, 75, 30},
    {"help mask", 197, 75, 30, MaskLookBelow},
    {"file normal", 237, 90, 30},
    {"file lit", 238, 90, 30},
    {"file mask", 236, 90, 30, MaskLookBelow},
};

TEST(GeneratedBitmaps, HaveTheirSizesAndNoAlpha)
{
    for (const SizedBitmap& row : FixedSizeBitmaps) {
        for (const int scale : Scales) {
            SCOPED_TRACE(testing::Message() << row.name << " at " << scale << "x");
            const QImage image = Bitmap(row.id, scale);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.width(), row.width * scale);
            EXPECT_EQ(image.height(), row.height * scale);
            EXPECT_FALSE(image.hasAlphaChannel());
        }
    }
}

// The share of the 2 x 2 blocks of `large` whose four pixels are not all the
// same: none in a picture that was only scaled up.
double DetailedBlocks(const QImage& large)
{
    const QImage image = large.convertToFormat(QImage::Format_RGB32);
    int detailed = 0;
    int blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            detailed += p != image.pixel(x + 1, y) || p != image.pixel(x, y + 1) || p != image.pixel(x + 1, y + 1);
            ++blocks;
        }
    }
    return blocks == 0 ? 0 : double(detailed) / blocks;
}

// The mean difference per channel between `small` and `large` halved by
// averaging each 2 x 2 block. With `skipKey`, only where neither shows the
// key colour: the key is no colour of the picture, and a ball's edge meets
// it a pixel sooner or later at either size.
double HalvedDifference(const QImage& small, const QImage& large, bool skipKey = false)
{
    const QImage a = small.convertToFormat(QImage::Format_RGB32);
    const QImage b = large.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    int counted = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb q[4] = {b.pixel(2 * x, 2 * y), b.pixel(2 * x + 1, 2 * y), b.pixel(2 * x, 2 * y + 1),
                               b.pixel(2 * x + 1, 2 * y + 1)};
            const QRgb p = a.pixel(x, y);
            if (skipKey && (p == TransparentKey || std::find(q, q + 4, TransparentKey) != q + 4))
                continue;
            sum += std::abs((qRed(q[0]) + qRed(q[1]) + qRed(q[2]) + qRed(q[3])) / 4.0 - qRed(p));
            sum += std::abs((qGreen(q[0]) + qGreen(q[1]) + qGreen(q[2]) + qGreen(q[3])) / 4.0 - qGreen(p));
            sum += std::abs((qBlue(q[0]) + qBlue(q[1]) + qBlue(q[2]) + qBlue(q[3])) / 4.0 - qBlue(p));
            ++counted;
        }
    }
    return counted == 0 ? 0 : sum / (3.0 * counted);
}

// Drawn afresh at twice the size: detail inside the 2 x 2 blocks, and the
// same picture as the small one.
void ExpectDrawnAtDoubleSize(int id, double likeness)
{
    const QImage small = Bitmap(id);
    const QImage large = Bitmap(id, 2);
    ASSERT_EQ(large.size(), small.size() * 2);
    EXPECT_GT(DetailedBlocks(large), 0.01);
    EXPECT_LT(HalvedDifference(small, large), likeness);
}

TEST(GeneratedBitmaps, DoubleSizePicturesAreDrawnAtFullResolution)
{
    for (const SizedBitmap& row : FixedSizeBitmaps) {
        SCOPED_TRACE(row.name);
        ExpectDrawnAtDoubleSize(row.id, row.likeness);
    }
    for (int colour = 0; colour < kColorCount; ++colour) {
        for (int image = 0; image < BallImage::Count; ++image) {
            SCOPED_TRACE(BallFileName(colour, image).toStdString());
            ExpectDrawnAtDoubleSize(BallBitmapId(colour, image), SameLookBelow);
        }
    }
}

struct BallRow
{
    const char* name;
    std::vector<int> ids;
};

// Per colour: rest, bounce 2..6, removal 1..5, preview.
const std::vector<BallRow> BallIds = {
    {"red", {133, 134, 135, 136, 137, 206, 173, 174, 175, 176, 177, 242}},
    {"green", {141, 142, 140, 139, 138, 204, 168, 169, 170, 171, 172, 241}},
    {"blue", {146, 147, 145, 144, 143, 202, 158, 159, 160, 161, 162, 239}},
    {"yellow", {151, 152, 150, 149, 148, 205, 178, 179, 180, 181, 182, 244}},
    {"brown", {157, 156, 155, 154, 153, 201, 163, 164, 165, 166, 167, 240}},
    {"violet", {185, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 245}},
    {"turquoise", {186, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 243}},
};

// The corners show the cell; resting, bouncing and preview balls cover the
// cell's middle.
void ExpectKeyedBall(const QImage& picture, std::size_t image, int scale = 1)
{
    const QImage ball = picture.convertToFormat(QImage::Format_RGB32);
    const int last = 50 * scale - 1;
    ASSERT_EQ(ball.size(), QSize(50 * scale, 50 * scale));
    EXPECT_FALSE(picture.hasAlphaChannel());
    EXPECT_EQ(ball.pixel(0, 0), TransparentKey);
    EXPECT_EQ(ball.pixel(last, 0), TransparentKey);
    EXPECT_EQ(ball.pixel(0, last), TransparentKey);
    EXPECT_EQ(ball.pixel(last, last), TransparentKey);
    if (image <= 5 || image == 11) {
        EXPECT_NE(ball.pixel(25 * scale, 25 * scale), TransparentKey);
    }
}

TEST(GeneratedBitmaps, BallsAreKeyedAroundAndSolidInTheMiddle)
{
    for (const BallRow& row : BallIds) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(row.ids.size(), 12u);
        for (std::size_t image = 0; image < row.ids.size(); ++image) {
            for (const int scale : Scales) {
                SCOPED_TRACE(testing::Message() << row.ids[image] << " at " << scale << "x");
                ExpectKeyedBall(Bitmap(row.ids[image], scale), image, scale);
            }
        }
    }
}

// The skins the game ships, as the generator writes them into the sources.
const QDir ShippedSkins(QStringLiteral(ZV_SHIPPED_SKINS));

struct SkinFile
{
    const char* name;
    int width;
    int height;
};

const std::vector<SkinFile> SkinBackgrounds = {
    {"MainFrameBackground.bmp", 72, 72},
    {"FreeTile.bmp", 50, 50},
    {"DialogBackground.bmp", 188, 47},
};

const QStringList ShippedSkinNames = {QStringLiteral("Neon"), QStringLiteral("Oak"), QStringLiteral("Symbols")};

TEST(ShippedSkins, AreTheOnesWeMake)
{
    EXPECT_EQ(ShippedSkins.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), ShippedSkinNames);
}

// A complete skin: every picture of its own, nothing left to the built-in
// look, which would not match its tiles.
TEST(ShippedSkins, HaveEveryPictureInItsSize)
{
    for (const QString& name : ShippedSkinNames) {
        SCOPED_TRACE(name.toStdString());
        const QDir skin(ShippedSkins.filePath(name));
        for (const SkinFile& file : SkinBackgrounds) {
            SCOPED_TRACE(file.name);
            const QImage picture(skin.filePath(QString::fromLatin1(file.name)));
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(picture.size(), QSize(file.width, file.height));
            EXPECT_FALSE(picture.hasAlphaChannel());
        }
        for (int colour = 0; colour < kColorCount; ++colour) {
            for (int image = 0; image < BallImage::Count; ++image) {
                const QString file = BallFileName(colour, image);
                SCOPED_TRACE(file.toStdString());
                const QImage ball(skin.filePath(file));
                ASSERT_FALSE(ball.isNull());
                ExpectKeyedBall(ball, static_cast<std::size_t>(image));
            }
        }
    }
}

// "Red1.bmp" drawn at twice the size: "Red1@2x.bmp".
QString DoubleSizeName(const QString& file)
{
    return QString(file).replace(QStringLiteral(".bmp"), QStringLiteral("@2x.bmp"));
}

// Beside every picture of a shipped skin the same picture drawn afresh at
// twice its size, for screens of double density.
TEST(ShippedSkins, HaveEveryPictureAlsoDrawnAtTwiceTheSize)
{
    QStringList files;
    for (const SkinFile& file : SkinBackgrounds)
        files << QString::fromLatin1(file.name);
    for (int colour = 0; colour < kColorCount; ++colour)
        for (int image = 0; image < BallImage::Count; ++image)
            files << BallFileName(colour, image);
    for (const QString& name : ShippedSkinNames) {
        const QDir skin(ShippedSkins.filePath(name));
        for (const QString& file : files) {
            SCOPED_TRACE((name + QLatin1Char('/') + DoubleSizeName(file)).toStdString());
            const QImage small(skin.filePath(file));
            const QImage large(skin.filePath(DoubleSizeName(file)));
            ASSERT_FALSE(large.isNull());
            ASSERT_EQ(large.size(), small.size() * 2);
            EXPECT_FALSE(large.hasAlphaChannel());
            EXPECT_GT(DetailedBlocks(large), 0.01);
            EXPECT_LT(HalvedDifference(small, large, true), SameLookBelow);
        }
        for (int colour = 0; colour < kColorCount; ++colour)
            for (int image = 0; image < BallImage::Count; ++image)
                ExpectKeyedBall(QImage(skin.filePath(DoubleSizeName(BallFileName(colour, image)))),
                                static_cast<std::size_t>(image), 2);
    }
}

// Relative luminance of an sRGB colour.
double Luminance(QRgb c)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

// Both colours set by the skin's own file, the digits readable on their
// background: a contrast of at least 4.5 : 1, as asked of body text.
TEST(ShippedSkins, DigitsReadWellOnTheirBackground)
{
    const QRgb unset = qRgba(1, 2, 3, 0);
    for (const QString& name : ShippedSkinNames) {
        SCOPED_TRACE(name.toStdString());
        QRgb fore = unset;
        QRgb back = unset;
        const QString file = QDir(ShippedSkins.filePath(name)).filePath(QStringLiteral("_colors.skn"));
        ASSERT_TRUE(ReadSkinColors(file, fore, back));
        ASSERT_NE(fore, unset);
        ASSERT_NE(back, unset);
        const double lighter = std::max(Luminance(fore), Luminance(back));
        const double darker = std::min(Luminance(fore), Luminance(back));
        EXPECT_GE((lighter + 0.05) / (darker + 0.05), 4.5);
    }
}

// The band above the board takes the skin's background colour, and the
// title sits on it: the title's ground is that colour, so no box shows.
TEST(ShippedSkins, BandMeetsTheTitleWithoutAnEdge)
{
    for (const QString& name : ShippedSkinNames) {
        SCOPED_TRACE(name.toStdString());
        QRgb fore = 0;
        QRgb back = 0;
        ASSERT_TRUE(
            ReadSkinColors(QDir(ShippedSkins.filePath(name)).filePath(QStringLiteral("_colors.skn")), fore, back));
        for (const int scale : Scales) {
            const QImage title = Bitmap(183, scale).convertToFormat(QImage::Format_RGB32);
            const int right = title.width() - 1;
            const int bottom = title.height() - 1;
            for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
                EXPECT_EQ(title.pixel(corner), qRgb(qRed(back), qGreen(back), qBlue(back)))
                    << scale << "x, " << corner.x() << "," << corner.y();
        }
    }
}

struct ButtonRow
{
    const char* name;
    int normal;
    int lit;
    int mask;
};

const std::vector<ButtonRow> Buttons = {
    {"ok", 192, 191, 194},
    {"cancel", 189, 188, 190},
    {"help", 196, 195, 197},
    {"file", 237, 238, 236},
};

TEST(GeneratedBitmaps, ButtonMasksAreBlackWhereThePicturesShow)
{
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    for (const ButtonRow& row : Buttons) {
        for (const int scale : Scales) {
            SCOPED_TRACE(testing::Message() << row.name << " at " << scale << "x");
            const QImage mask = Bitmap(row.mask, scale).convertToFormat(QImage::Format_RGB32);
            int opaque = 0;
            for (const int id : {row.normal, row.lit}) {
                const QImage picture = Bitmap(id, scale).convertToFormat(QImage::Format_RGB32);
                ASSERT_EQ(picture.size(), mask.size());
                for (int y = 0; y < mask.height(); ++y) {
                    for (int x = 0; x < mask.width(); ++x) {
                        const QRgb m = mask.pixel(x, y);
                        ASSERT_TRUE(m == white || m == black) << x << "," << y;
                        if (m == white) {
                            ASSERT_EQ(picture.pixel(x, y), white) << x << "," << y;
                        } else {
                            ++opaque;
                        }
                    }
                }
            }
            EXPECT_GT(opaque, 2 * 150 * scale * scale);
        }
    }
}

struct IconRow
{
    const char* name;
    QString path;
    int size;
};

const std::vector<IconRow> Icons = {
    {"application 16", QStringLiteral(":/icon/128-16.png"), 16},
    {"application 22", QStringLiteral(":/icon/128-22.png"), 22},
    {"application 24", QStringLiteral(":/icon/128-24.png"), 24},
    {"application 32", QStringLiteral(":/icon/128-32.png"), 32},
    {"application 48", QStringLiteral(":/icon/128-48.png"), 48},
    {"application 64", QStringLiteral(":/icon/128-64.png"), 64},
    {"application 128", QStringLiteral(":/icon/128-128.png"), 128},
    {"application 256", QStringLiteral(":/icon/128-256.png"), 256},
    {"application 512", QStringLiteral(":/icon/128-512.png"), 512},
    {"russian flag", QStringLiteral(":/icon/256-32.png"), 32},
    {"british flag", QStringLiteral(":/icon/257-32.png"), 32},
    {"german flag", QStringLiteral(":/icon/258-32.png"), 32},
};

// A quarter in from the top left lies inside the first ball and the flag.
TEST(GeneratedIcons, AreSquareWithTransparentCorners)
{
    for (const IconRow& row : Icons) {
        SCOPED_TRACE(row.name);
        const QImage icon(row.path);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(row.size, row.size));
        ASSERT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(row.size / 4, row.size / 4)), 255);
    }
}

struct WaveRow
{
    const char* name;
    int id;
    int channels;
    int bits;
    int fileSize;
};

const std::vector<WaveRow> Waves = {
    {"move", 208, 2, 16, 42728},
    {"bounce", 210, 1, 16, 4616},
    {"removal", 213, 1, 8, 37310},
};

quint32 Read32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 Read16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

TEST(GeneratedWaves, HaveTheCanonicalHeaderAndExactSize)
{
    for (const WaveRow& row : Waves) {
        SCOPED_TRACE(row.name);
        QFile file(QStringLiteral(":/wave/%1.wav").arg(row.id));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray wave = file.readAll();
        ASSERT_EQ(wave.size(), row.fileSize);
        EXPECT_EQ(wave.left(4), "RIFF");
        EXPECT_EQ(Read32(wave, 4), static_cast<quint32>(row.fileSize - 8));
        EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(Read32(wave, 16), 16u);
        EXPECT_EQ(Read16(wave, 20), 1u);
        EXPECT_EQ(Read16(wave, 22), row.channels);
        EXPECT_EQ(Read32(wave, 24), 22050u);
        EXPECT_EQ(Read32(wave, 28), static_cast<quint32>(22050 * row.channels * row.bits / 8));
        EXPECT_EQ(Read16(wave, 32), row.channels * row.bits / 8);
        EXPECT_EQ(Read16(wave, 34), row.bits);
        EXPECT_EQ(wave.mid(36, 4), "data");
        EXPECT_EQ(Read32(wave, 40), static_cast<quint32>(row.fileSize - 44));
    }
}

} // namespace
