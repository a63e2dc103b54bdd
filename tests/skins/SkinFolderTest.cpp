#include "skins/SkinFolder.h"

#include "framework/ImageResources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct FolderCase
{
    const char* name;
    const char* programFolder;
    const char* skinName;
    const char* folder;
};

TEST(SkinFolderTest, SkinsLieInTheSkinsFolderBesideTheProgram)
{
    const std::vector<FolderCase> cases = {
        {"a named skin", "/opt/zuvaltrin", "Ocean", "/opt/zuvaltrin/Skins/Ocean"},
        {"the built-in skin is the Skins folder", "/opt/zuvaltrin", "", "/opt/zuvaltrin/Skins"},
        {"a name with blanks", "/opt/zv", "Night Sky", "/opt/zv/Skins/Night Sky"},
    };
    for (const FolderCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SkinFolderIn(QString::fromLatin1(row.programFolder), QString::fromLatin1(row.skinName)),
                  QString::fromLatin1(row.folder));
    }
}

TEST(SkinFolderTest, RunningProgramsFolderIsTheDefault)
{
    EXPECT_EQ(SkinFolder(QStringLiteral("Ocean")),
              QCoreApplication::applicationDirPath() + QStringLiteral("/Skins/Ocean"));
}

TEST(SkinFolderTest, PictureComesFromTheFileElseFromTheBuiltInSet)
{
    QTemporaryDir folder;
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    ASSERT_TRUE(picture.save(QDir(folder.path()).filePath(QStringLiteral("FreeTile.bmp")), "BMP"));

    const QImage fromFile = LoadSkinPicture(folder.path(), QStringLiteral("FreeTile.bmp"), 132);
    EXPECT_EQ(fromFile.size(), QSize(8, 6));
    EXPECT_EQ(fromFile.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(LoadSkinPicture(folder.path(), QStringLiteral("Missing.bmp"), 132), LoadBitmap(132));

    QFile damaged(QDir(folder.path()).filePath(QStringLiteral("Damaged.bmp")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("BM not really a bitmap");
    damaged.close();
    EXPECT_EQ(LoadSkinPicture(folder.path(), QStringLiteral("Damaged.bmp"), 132), LoadBitmap(132));
}

} // namespace
