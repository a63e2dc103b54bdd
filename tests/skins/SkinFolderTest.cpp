// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "skins/SkinFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks where SkinFolderIn and SkinFolder look for a skin: in the Skins folder beside the program
// first, then in the installed data folder, and beside the program again when neither has it. The
// tables give the skins that exist and the path expected. The plain cases need nothing on the
// disk, while the installed ones build a prefix with bin and share in a temporary folder for each
// row.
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

// An installed game: the program in prefix/bin, skins beside it and in the
// data folder prefix/share/zuvaltrin/Skins.
class InstalledSkinsTest : public testing::Test
{
protected:
    void MakeSkin(const QString& skinsFolder, const QString& skinName) const
    {
        // Makes the missing parents too, so the first skin also creates its Skins folder.
        ASSERT_TRUE(QDir(Prefix.path()).mkpath(skinsFolder + QLatin1Char('/') + skinName));
    }
    QString Path(const QString& relative) const { return QDir(Prefix.path()).filePath(relative); }

    QTemporaryDir Prefix;
    // Path reads Prefix, so Prefix has to be declared before this member.
    QString Program = Path(QStringLiteral("bin"));
};

struct SearchCase
{
    const char* name;
    // Skins to create in each of the two places; the expected folder below is relative to the
    // prefix.
    std::vector<const char*> besideProgram;
    std::vector<const char*> inDataFolder;
    const char* skinName;
    const char* folder;
};

TEST_F(InstalledSkinsTest, BesideTheProgramComesFirstThenTheDataFolder)
{
    // A skin's own folder decides, not the Skins folder around it: with Neon beside the program
    // and Oak installed, Oak is found under share. An empty name asks for the Skins folder itself,
    // so there any skin beside the program is enough to win.
    const std::vector<SearchCase> cases = {
        {"only installed", {}, {"Oak"}, "Oak", "share/zuvaltrin/Skins/Oak"},
        {"only beside the program", {"Neon"}, {}, "Neon", "bin/Skins/Neon"},
        {"both: beside the program wins", {"Oak"}, {"Oak"}, "Oak", "bin/Skins/Oak"},
        {"another skin beside the program does not hide the installed one",
         {"Neon"},
         {"Oak"},
         "Oak",
         "share/zuvaltrin/Skins/Oak"},
        {"nowhere: its empty place beside the program", {"Neon"}, {"Oak"}, "Ocean", "bin/Skins/Ocean"},
        {"built-in skin: the installed Skins folder", {}, {"Oak"}, "", "share/zuvaltrin/Skins"},
        {"built-in skin: the Skins folder beside the program first", {"Neon"}, {"Oak"}, "", "bin/Skins"},
    };
    for (const SearchCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Folders of earlier rows must go, or bin/Skins would still exist and win in the row that
        // expects the installed Skins folder.
        QDir(Path(QStringLiteral("bin"))).removeRecursively();
        QDir(Path(QStringLiteral("share"))).removeRecursively();
        for (const char* skin : row.besideProgram)
            MakeSkin(QStringLiteral("bin/Skins"), QString::fromLatin1(skin));
        for (const char* skin : row.inDataFolder)
            MakeSkin(QStringLiteral("share/zuvaltrin/Skins"), QString::fromLatin1(skin));
        EXPECT_EQ(SkinFolderIn(Program, QString::fromLatin1(row.skinName)), Path(QString::fromLatin1(row.folder)));
    }
}

TEST(SkinFolderTest, RunningProgramsFolderIsTheDefault)
{
    // Ocean is in neither place, so the answer is its place beside the running test program.
    EXPECT_EQ(SkinFolder(QStringLiteral("Ocean")),
              QCoreApplication::applicationDirPath() + QStringLiteral("/Skins/Ocean"));
}

} // namespace
