// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/MenuTemplates.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The menu templates keep the layout and the ids; every text they name is in
// menus.txt, and menus.txt holds no text that no menu shows.
TEST(MenuTemplatesTest, EveryTextIdHasItsTextAndEveryTextItsItem)
{
    // Ids from every language are gathered before the comparison at the end, because menus.txt is
    // one list for all of them; a check inside the loop would trip over the other languages' ids.
    QSet<int> named;
    for (int language = 0; language < Language::Count; ++language) {
        SCOPED_TRACE(language);
        const MenuTemplate* menu = FindMenuTemplate(ForLanguage(MenuId::Main, language));
        ASSERT_NE(menu, nullptr);
        for (const PopupTemplate& popup : menu->Popups) {
            EXPECT_FALSE(LoadMenuText(popup.TitleId).isEmpty()) << popup.TitleId;
            named.insert(popup.TitleId);
            for (const MenuItemTemplate& item : popup.Items) {
                // An item with id 0 is passed over, so a text id it may carry is neither looked up
                // nor expected in the file.
                if (item.Id == 0)
                    continue;
                EXPECT_FALSE(LoadMenuText(item.TextId).isEmpty()) << item.TextId;
                named.insert(item.TextId);
            }
        }
    }
    QFile file(QStringLiteral(":/text/menus.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QSet<int> inFile;
    // A line is an id, a tab and the text, so "12\tOpen" gives 12. The empty piece after a final
    // line break is skipped, since it would add a 0. An id listed twice goes unnoticed in the set.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            inFile.insert(line.left(line.indexOf('\t')).toInt());
    EXPECT_EQ(inFile, named);
}

TEST(MenuTemplatesTest, TheGermanAboutHasATextOfItsOwnBesideTheEnglishId)
{
    const MenuTemplate* german = FindMenuTemplate(ForLanguage(MenuId::Main, Language::German));
    ASSERT_NE(german, nullptr);
    // The item is found by its place, the last of the last popup; an entry added after it breaks
    // this test.
    const MenuItemTemplate& about = german->Popups.back().Items.back();
    EXPECT_EQ(about.Id, CommandId::AboutLast);
    EXPECT_EQ(LoadMenuText(about.TextId), QStringLiteral("&Uber Zuvaltrin..."));
    EXPECT_EQ(LoadMenuText(ForLanguage(CommandId::About, Language::English)), QStringLiteral("&About..."));
}

} // namespace
