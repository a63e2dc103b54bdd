#include "skins/SkinCatalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SkinCatalogueTest, EveryFolderIsASkinAndFilesAreNot)
{
    QTemporaryDir skins;
    ASSERT_TRUE(skins.isValid());
    QDir folder(skins.path());
    ASSERT_TRUE(folder.mkdir(QStringLiteral("Zen")) && folder.mkdir(QStringLiteral("Aqua")) &&
                folder.mkdir(QStringLiteral("Night Sky")));
    QFile file(folder.filePath(QStringLiteral("Readme.bmp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QStringList names = SkinFolderNames(skins.path());
    names.sort();
    EXPECT_EQ(names, QStringList({"Aqua", "Night Sky", "Zen"}));
}

TEST(SkinCatalogueTest, NoSkinsFolderMeansNoSkins)
{
    QTemporaryDir skins;
    EXPECT_TRUE(SkinFolderNames(skins.path()).isEmpty());
    EXPECT_TRUE(SkinFolderNames(QDir(skins.path()).filePath(QStringLiteral("missing"))).isEmpty());
}

} // namespace
