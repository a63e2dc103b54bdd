// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CPropertyPage.h"
#include "framework/CPropertySheet.h"
#include "tests/support/Utf8Texts.h"

#include "dialogs/DialogTemplates.h"
#include "framework/DialogLayout.h"
#include "resources/ResourceIds.h"
#include "tests/support/RunSheet.h"

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// The sheet's machinery on the templates of the game's own pages.

// A page that writes down when it is set up and when its data is saved;
// it refuses its data while Refuse is set.
class RecordingPage : public CPropertyPage
{
public:
    // The log is held by reference, so pages given the same log write into one sequence and a test
    // can check the order of events across pages. The log must outlive the page.
    RecordingPage(int templateId, std::string name, Log& log)
        : CPropertyPage(FindDialogTemplate(templateId)), Name(std::move(name)), Entries(log)
    {
    }
    // The return value says whether the page may be left: true lets it go, false holds it on top.
    // Both answers are logged, so a refusal can be told from a page that was not asked.
    bool OnKillActive() override
    {
        Entries.push_back(Name + (Refuse ? " refused" : " saved"));
        // Goes through window() to the sheet's tab bar, so the page must sit inside a sheet that
        // has one when this runs; findChild gives null otherwise.
        TabWhenLeaving = window()->findChild<QTabBar*>()->currentIndex();
        return !Refuse;
    }
    bool Refuse = false;
    // The tab shown while the page was asked for its data.
    int TabWhenLeaving = -1;

protected:
    void OnInitDialog() override { Entries.push_back(Name + " set up"); }

private:
    const std::string Name;
    Log& Entries;
};

// Replaces the sheet's answer to Help with a counter, so a click on the button can be checked
// after the run.
class TestSheet : public CPropertySheet
{
public:
    using CPropertySheet::CPropertySheet;
    int HelpRequests = 0;

protected:
    void OnHelp() override { ++HelpRequests; }
};

// The pages and the log belong to the fixture while each Run makes a new sheet, so a page's state
// and the entries carry over from one run to the next within a test.
class PropertySheetTest : public testing::Test
{
protected:
    // Runs a sheet of the three pages with `selectPage` on top.
    int Run(int selectPage, const std::function<void(TestSheet&)>& whileOpen)
    {
        // The new sheet is built before the assignment destroys the one of an earlier run; the
        // pages are added only after that.
        Sheet = std::make_unique<TestSheet>(QStringLiteral("Sheet"), nullptr, selectPage);
        // The order here gives the indexes the tests use: View is 0, Sound 1, Language 2.
        for (RecordingPage* page : {&First, &Second, &Third})
            Sheet->AddPage(page);
        // The tests read StillOpen afterwards to tell whether whileOpen left the sheet open. The
        // result is the id of the button that ended the sheet, Cancel if it had to be ended from
        // outside.
        return RunSheet(*Sheet, whileOpen, StillOpen);
    }

    // Dereferences without a check, so it may be called only once Run has made the sheet.
    QTabBar& Tabs() { return *Sheet->findChild<QTabBar*>(); }
    // Presses the middle of the tab as a player would, so the change of page starts at the tab bar
    // and not at SetActivePage.
    void ClickTab(int index) { QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, Tabs().tabRect(index).center()); }

    // Declared before the pages because they hold a reference to it: members are built in this
    // order and destroyed in reverse.
    Log Entries;
    RecordingPage First{DialogId::ViewPage + Language::English, "View", Entries};
    RecordingPage Second{DialogId::SoundPage + Language::English, "Sound", Entries};
    RecordingPage Third{DialogId::LanguagePage, "Language", Entries};
    // Comes after the pages, so at the end of a test the sheet is destroyed before them.
    std::unique_ptr<TestSheet> Sheet;
    bool StillOpen = false;
};

TEST_F(PropertySheetTest, OnlyThePageOnTopIsSetUpWhenTheSheetOpens)
{
    // A copy taken while the sheet is up, so the check covers the opening alone and not what
    // closing might add.
    Log atOpening;
    Run(1, [&](TestSheet& sheet) {
        atOpening = Entries;
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(Tabs().currentIndex(), 1);
    });
    EXPECT_EQ(atOpening, Log({"Sound set up"}));
    EXPECT_FALSE(First.IsCreated());
    EXPECT_FALSE(Third.IsCreated());
}

TEST_F(PropertySheetTest, TabsShowTheCaptionsOfThePagesTemplates)
{
    QStringList captions;
    Run(0, [&](TestSheet&) {
        for (int i = 0; i < Tabs().count(); ++i)
            captions << Tabs().tabText(i);
    });
    // "Sound" in the fixture is only a label for the log; the tab shows the caption from the
    // template, "Sound and Music".
    EXPECT_EQ(captions, Utf8Texts({"View", "Sound and Music", "Language"}));
}

TEST_F(PropertySheetTest, LeavingAPageSavesItAndSetsUpTheNextOnce)
{
    Run(0, [&](TestSheet& sheet) {
        ClickTab(2);
        // The page was asked while its own tab was still shown. Had the tab changed first, this
        // would be 2; had the page not been asked, it would be -1.
        EXPECT_EQ(First.TabWhenLeaving, 0);
        EXPECT_EQ(sheet.GetActiveIndex(), 2);
        EXPECT_EQ(Tabs().currentIndex(), 2);
        ClickTab(0);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
    });
    // Opening sets up View, the click on tab 2 saves it and sets up Language, and the click on tab
    // 0 saves Language. View is already set up by then, so its return adds no fifth entry.
    EXPECT_EQ(Entries, Log({"View set up", "View saved", "Language set up", "Language saved"}));
}

TEST_F(PropertySheetTest, APageThatRefusesItsDataStaysOnTop)
{
    First.Refuse = true;
    Run(0, [&](TestSheet& sheet) {
        ClickTab(1);
        EXPECT_EQ(First.TabWhenLeaving, 0) << "a refusal's box shows over its own tab";
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(Tabs().currentIndex(), 0);
        // The same refusal reached from code: the call reports false, and the active index does
        // not move.
        EXPECT_FALSE(sheet.SetActivePage(2));
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
    });
    EXPECT_FALSE(Second.IsCreated());
    EXPECT_FALSE(Third.IsCreated());
}

TEST_F(PropertySheetTest, OkSavesThePageOnTopAndConfirms)
{
    const int result = Run(0, [&](TestSheet& sheet) {
        sheet.SetActivePage(1);
        QTest::mouseClick(GetDlgItem(sheet, ControlId::Ok), Qt::LeftButton);
    });
    EXPECT_EQ(result, ControlId::Ok);
    // View was saved on the way to Sound, so OK asks only Sound, the page on top. A second "View
    // saved" would mean that OK goes through the pages again.
    EXPECT_EQ(Entries, Log({"View set up", "View saved", "Sound set up", "Sound saved"}));
}

TEST_F(PropertySheetTest, OkWithARefusingPageKeepsTheSheetOpen)
{
    const int result = Run(0, [&](TestSheet& sheet) {
        First.Refuse = true;
        QTest::mouseClick(GetDlgItem(sheet, ControlId::Ok), Qt::LeftButton);
    });
    EXPECT_TRUE(StillOpen);
    // The refused OK does not end the sheet, so the result is that of its later end, Cancel.
    EXPECT_EQ(result, ControlId::Cancel);
    EXPECT_EQ(Entries, Log({"View set up", "View refused"}));
}

TEST_F(PropertySheetTest, EveryOtherEndCancelsWithoutSavingThePageOnTop)
{
    struct EndCase
    {
        const char* name;
        std::function<void(TestSheet&)> end;
    };
    const std::vector<EndCase> cases = {
        {"Cancel", [](TestSheet& sheet) { QTest::mouseClick(GetDlgItem(sheet, ControlId::Cancel), Qt::LeftButton); }},
        {"Escape", [](TestSheet& sheet) { QTest::keyClick(&sheet, Qt::Key_Escape); }},
        {"closing the window", [](TestSheet& sheet) { sheet.close(); }},
    };
    for (const EndCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The log outlives the runs, so entries of the row before must go. View, once set up, need
        // not be set up again, which is why later rows may leave the log empty.
        Entries.clear();
        const int result = Run(0, [&](TestSheet& sheet) { row.end(sheet); });
        EXPECT_FALSE(StillOpen);
        EXPECT_EQ(result, ControlId::Cancel);
        // The first run sets the page up; none saves it.
        EXPECT_TRUE(Entries.empty() || Entries == Log({"View set up"}));
    }
}

TEST_F(PropertySheetTest, ButtonsAreOkCancelAndHelpWithoutApply)
{
    QStringList texts;
    Run(0, [&](TestSheet& sheet) {
        // Looks at direct children only, so buttons that sit deeper, inside a page, are not
        // counted. The order of the texts is checked too.
        for (const QPushButton* button : sheet.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
            texts << button->text();
        QTest::mouseClick(GetDlgItem(sheet, ControlId::Help), Qt::LeftButton);
    });
    EXPECT_EQ(texts, Utf8Texts({"OK", "Cancel", "Help"}));
    EXPECT_EQ(Sheet->HelpRequests, 1);
}

TEST_F(PropertySheetTest, CtrlTabAndCtrlPageKeysGoRoundThePages)
{
    // The fields from and to are page indexes. Steps past either end wrap round: Ctrl+Tab on page
    // 2 reaches 0, and Ctrl+Shift+Tab on page 0 reaches 2. Shift+Tab can arrive as Backtab or as
    // Tab with Shift, so both forms have a row.
    struct KeyCase
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int from;
        int to;
    };
    const std::vector<KeyCase> cases = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 0, 1},
        {"Ctrl+Tab from the last page", Qt::Key_Tab, Qt::ControlModifier, 2, 0},
        {"Ctrl+Shift+Tab as Backtab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0, 2},
        {"Ctrl+Shift+Tab as Tab", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 2, 1},
        {"Ctrl+Page Down", Qt::Key_PageDown, Qt::ControlModifier, 1, 2},
        {"Ctrl+Page Up", Qt::Key_PageUp, Qt::ControlModifier, 1, 0},
    };
    for (const KeyCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A failed ASSERT in the lambda leaves only the lambda; -1 then stays and matches no row's
        // target.
        int reached = -1;
        Run(row.from, [&](TestSheet& sheet) {
            // QApplication::focusWidget() is null until a window of the program is active, so the
            // key press has to wait for that.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
            // Sent to the control that has the focus, as a key press is.
            QTest::keyClick(QApplication::focusWidget(), row.key, row.modifiers);
            reached = sheet.GetActiveIndex();
        });
        EXPECT_EQ(reached, row.to);
    }
}

TEST_F(PropertySheetTest, TheKeyboardStartsInThePageOnTopAndFollowsTheTabs)
{
    QWidget* atOpening = nullptr;
    QWidget* afterTab = nullptr;
    Run(0, [&](TestSheet& sheet) {
        // Asks the sheet for its own focus child, which is known even when the window is not the
        // active one.
        atOpening = sheet.focusWidget();
        sheet.SetActivePage(1);
        afterTab = sheet.focusWidget();
    });
    EXPECT_EQ(atOpening, GetDlgItem(First, ControlId::SkinList));
    EXPECT_EQ(Sheet->GetActiveIndex(), 1);
    EXPECT_EQ(afterTab, GetDlgItem(Second, ControlId::PlayEvents));
}

TEST_F(PropertySheetTest, ButtonsSitBelowThePagesInsideTheSheet)
{
    Run(0, [&](TestSheet& sheet) {
        // The page's geometry is relative to its parent and the buttons' to the sheet; adding the
        // parent's position brings both into the sheet's coordinates.
        const QRect pages = sheet.GetActivePage()->geometry().translated(sheet.GetActivePage()->parentWidget()->pos());
        QRect previous;
        for (int id : {ControlId::Ok, ControlId::Cancel, ControlId::Help}) {
            const QRect button = GetDlgItem(sheet, id)->geometry();
            EXPECT_TRUE(sheet.rect().contains(button)) << id;
            EXPECT_GT(button.top(), pages.bottom()) << id;
            // The first button has no neighbour, and the null rectangle lets it pass. Each later
            // one must start to the right of the one before, so they neither overlap nor change
            // order.
            EXPECT_TRUE(previous.isNull() || button.left() > previous.right()) << id;
            previous = button;
        }
    });
}

} // namespace
