// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "skins/SkinCatalogue.h"
#include "tests/support/Utf8Texts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks which skin names SkinFolderNames gives for a list of Skins folders. Each test builds its
// folders below one temporary root, passes their paths and compares the names returned, so a skin
// here is no more than a folder with a name.
class SkinCatalogueTest : public testing::Test
{
protected:
    // A Skins folder `name` holding the folders `skins`.
    QString SkinsFolder(const QString& name, const std::vector<const char*>& skins)
    {
        const QString folder = Root.filePath(name);
        for (const QString& skin : Utf8Texts(skins))
            EXPECT_TRUE(QDir(folder).mkpath(skin));
        return folder;
    }

    QTemporaryDir Root;
};

TEST_F(SkinCatalogueTest, EveryFolderIsASkinAndFilesAreNot)
{
    const QString skins = SkinsFolder(QStringLiteral("Skins"), {"Zen", "Aqua", "Night Sky"});
    QFile file(QDir(skins).filePath(QStringLiteral("Readme.bmp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QStringList names = SkinFolderNames({skins});
    // Sorted because this test is about which names come back, not about their order.
    names.sort();
    EXPECT_EQ(names, Utf8Texts({"Aqua", "Night Sky", "Zen"}));
}

TEST_F(SkinCatalogueTest, BothSkinsFoldersCountAndASkinInBothOnce)
{
    const QString beside = SkinsFolder(QStringLiteral("beside"), {"Aqua"});
    const QString installed = SkinsFolder(QStringLiteral("installed"), {"Aqua", "Neon"});
    // Three skin folders give two names, as Aqua lies in both places. The list is compared
    // unsorted, so here the order counts too.
    EXPECT_EQ(SkinFolderNames({beside, installed}), Utf8Texts({"Aqua", "Neon"}));
}

TEST_F(SkinCatalogueTest, NoSkinsFolderMeansNoSkins)
{
    EXPECT_TRUE(SkinFolderNames({SkinsFolder(QStringLiteral("empty"), {})}).isEmpty());
    EXPECT_TRUE(SkinFolderNames({Root.filePath(QStringLiteral("missing"))}).isEmpty());
}

} // namespace
