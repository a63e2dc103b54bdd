// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CRecentFileList.h"
#include "framework/CProfile.h"
#include "tests/support/Utf8Texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Every test, and every row, has a profile of its own in the test's private
// configuration folder.
QString ProfileName()
{
    // GoogleTest sets the current test before it builds the fixture, so this already works in a
    // member initializer.
    return QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name());
}

class RecentFileListTest : public testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, and the test's name keeps its entries apart
    // from those of the others.
    CProfile Profile{QStringLiteral("ZuvaltrinTest"), ProfileName()};
};

struct AddCase
{
    const char* name;
    QStringList added;
    QStringList expected;
};

// "/g/<first>.zvg" to "/g/<last>.zvg", newest (last) first.
QStringList NewestFirst(int first, int last)
{
    QStringList paths;
    // Counts down, so NewestFirst(2, 11) runs from "/g/11.zvg" to "/g/2.zvg".
    for (int i = last; i >= first; --i)
        paths << QStringLiteral("/g/%1.zvg").arg(i);
    return paths;
}

// The order in which to Add paths so that the list then reads as NewestFirst gives it.
QStringList OldestFirst(int first, int last)
{
    QStringList paths = NewestFirst(first, last);
    std::reverse(paths.begin(), paths.end());
    return paths;
}

TEST(RecentFileList, AddKeepsTheMostRecentFirstWithoutDuplicatesAndTenAtMost)
{
    // In the last row files 1 to 11 go into a list of ten: 11 ends up in front and 1 falls off the
    // end.
    const std::vector<AddCase> cases = {
        {"one file", Utf8Texts({"/g/a.zvg"}), Utf8Texts({"/g/a.zvg"})},
        {"newest first", Utf8Texts({"/g/a.zvg", "/g/b.zvg"}), Utf8Texts({"/g/b.zvg", "/g/a.zvg"})},
        {"a file used again moves to the front", Utf8Texts({"/g/a.zvg", "/g/b.zvg", "/g/c.zvg", "/g/a.zvg"}),
         Utf8Texts({"/g/a.zvg", "/g/c.zvg", "/g/b.zvg"})},
        {"the front file used again", Utf8Texts({"/g/a.zvg", "/g/a.zvg"}), Utf8Texts({"/g/a.zvg"})},
        {"the eleventh file drops the oldest", OldestFirst(1, 11), NewestFirst(2, 11)},
    };
    for (const AddCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The row's name serves as the profile's name, so no row starts with the entries of the
        // one before.
        CProfile profile(QStringLiteral("ZuvaltrinTest"), QString::fromUtf8(row.name));
        CRecentFileList list(profile, 10);
        for (const QString& path : row.added)
            list.Add(path);
        EXPECT_EQ(list.Files(), row.expected);
        // The first list is still alive here, so Add itself must have written the entries to the
        // profile.
        EXPECT_EQ(CRecentFileList(profile, 10).Files(), row.expected) << "as read back from the profile";
    }
}

TEST_F(RecentFileListTest, EntriesLiveAsFile1ToFile10)
{
    CRecentFileList list(Profile, 10);
    // Added first, so the next Add pushes it from File1 down to File2.
    list.Add(QStringLiteral("/g/old.zvg"));
    list.Add(QStringLiteral("/g/new.zvg"));
    EXPECT_EQ(Profile.GetProfileString(QStringLiteral("Recent File List"), QStringLiteral("File1"), {}),
              QStringLiteral("/g/new.zvg"));
    EXPECT_EQ(Profile.GetProfileString(QStringLiteral("Recent File List"), QStringLiteral("File2"), {}),
              QStringLiteral("/g/old.zvg"));
}

TEST_F(RecentFileListTest, RemoveClosesTheGapAndLeavesNoStaleSlot)
{
    CRecentFileList list(Profile, 10);
    for (const QString& path : OldestFirst(1, 3))
        list.Add(path);
    // The list stands as 3, 2, 1, so this takes out the middle entry and the other two must keep
    // their order.
    list.Remove(QStringLiteral("/g/2.zvg"));
    const QStringList expected = Utf8Texts({"/g/3.zvg", "/g/1.zvg"});
    EXPECT_EQ(list.Files(), expected);
    EXPECT_EQ(CRecentFileList(Profile, 10).Files(), expected);
}

TEST_F(RecentFileListTest, ReadingSkipsBlankSlotsAndDuplicates)
{
    const QString section = QStringLiteral("Recent File List");
    // The slots are written directly because Add would not store the same path twice.
    Profile.WriteProfileString(section, QStringLiteral("File1"), QStringLiteral("/g/a.zvg"));
    Profile.WriteProfileString(section, QStringLiteral("File2"), QString());
    Profile.WriteProfileString(section, QStringLiteral("File3"), QStringLiteral("/g/a.zvg"));
    Profile.WriteProfileString(section, QStringLiteral("File4"), QStringLiteral("/g/missing.zvg"));
    // The blank File2 does not end the reading, and the repeat in File3 is dropped, so File4 comes
    // second. Neither path is created by the test, yet both stay in the list.
    EXPECT_EQ(CRecentFileList(Profile, 10).Files(), Utf8Texts({"/g/a.zvg", "/g/missing.zvg"}));
}

} // namespace
