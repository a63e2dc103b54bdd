/*
 * Checks where CGameOptions gets its board, free-cell and dialog pictures: from a BMP in the skin
 * folder, or from the built-in bitmap when that file is absent. The tests work on a temporary
 * folder, load from it and compare the option fields with known sizes and colours or with
 * LoadBitmap. A picture has to be saved before the load that should find it. Options outlives a
 * single load, so a second load must replace what the first one set.
 */
#include "settings/CGameOptions.h"

#include "framework/ImageResources.h"
#include "skins/SkinFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage Texture(const QBrush& brush)
{
    // A brush without a texture gives a null image, so a comparison with a real picture fails.
    return brush.style() == Qt::TexturePattern ? brush.textureImage() : QImage();
}

QImage Filled(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

class SkinBackgroundsTest : public testing::Test
{
protected:
    void Save(const QString& file, const QImage& picture)
    {
        // The format is named outright, so it does not depend on the file's extension.
        ASSERT_TRUE(picture.save(QDir(Skin.path()).filePath(file), "BMP"));
    }

    QTemporaryDir Skin;
    CGameOptions Options;
};

TEST_F(SkinBackgroundsTest, EachBackgroundComesFromItsFileElseBuiltIn)
{
    struct Case
    {
        const char* name;
        const char* file;
        int builtInId;
        // A pointer to member lets one loop check different fields of Options.
        QImage CGameOptions::*field;
    };
    const std::vector<Case> cases = {
        {"board background", "MainFrameBackground.bmp", 131, &CGameOptions::MainFrameBackground},
        {"free cell", "FreeTile.bmp", 132, &CGameOptions::FreeTile},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // This row's file is not there yet, so the first load must fall back. The same call after
        // Save must then prefer the file.
        Options.LoadSkinBackgroundsFrom(Skin.path());
        EXPECT_EQ(Options.*row.field, LoadBitmap(row.builtInId));
        Save(QString::fromLatin1(row.file), Filled(12, 7, qRgb(9, 8, 7)));
        Options.LoadSkinBackgroundsFrom(Skin.path());
        // 12 by 7 is not square, so swapped sides would show.
        EXPECT_EQ((Options.*row.field).size(), QSize(12, 7));
        EXPECT_EQ((Options.*row.field).pixel(3, 3), qRgb(9, 8, 7));
    }
}

TEST_F(SkinBackgroundsTest, DialogBrushTilesTheDialogPicture)
{
    Options.LoadSkinBackgroundsFrom(Skin.path());
    EXPECT_EQ(Texture(Options.DialogBrush), LoadBitmap(200));

    Save(QStringLiteral("DialogBackground.bmp"), Filled(20, 10, qRgb(1, 2, 3)));
    Options.LoadSkinBackgroundsFrom(Skin.path());
    // Saying that the style is a texture first makes a failure here easy to tell from a wrong
    // picture.
    EXPECT_EQ(Options.DialogBrush.style(), Qt::TexturePattern);
    EXPECT_EQ(Texture(Options.DialogBrush).size(), QSize(20, 10));
    EXPECT_EQ(Texture(Options.DialogBrush).pixel(5, 5), qRgb(1, 2, 3));
}

TEST_F(SkinBackgroundsTest, UnknownSkinNameGivesTheBuiltInBackgrounds)
{
    Options.SkinName = QStringLiteral("NoSuchSkin");
    // Finds the folder through SkinName, unlike the calls that are handed a path. A name without a
    // folder must end in the same fallback.
    Options.LoadSkinBackgrounds();
    EXPECT_EQ(Options.MainFrameBackground, LoadBitmap(131));
    EXPECT_EQ(Options.FreeTile, LoadBitmap(132));
    EXPECT_EQ(Texture(Options.DialogBrush), LoadBitmap(200));
}

TEST_F(SkinBackgroundsTest, FreeingLeavesNoBackground)
{
    Save(QStringLiteral("MainFrameBackground.bmp"), Filled(4, 4, qRgb(1, 1, 1)));
    Save(QStringLiteral("FreeTile.bmp"), Filled(4, 4, qRgb(1, 1, 1)));
    Save(QStringLiteral("DialogBackground.bmp"), Filled(4, 4, qRgb(1, 1, 1)));
    // Loading first gives all three fields something to free; otherwise the checks could pass on
    // fields that were empty from the start.
    Options.LoadSkinBackgroundsFrom(Skin.path());
    Options.FreeSkinBackgrounds();
    EXPECT_TRUE(Options.MainFrameBackground.isNull());
    EXPECT_TRUE(Options.FreeTile.isNull());
    EXPECT_EQ(Options.DialogBrush.style(), Qt::NoBrush);
}

} // namespace
