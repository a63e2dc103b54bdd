// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "controls/CSkinButton.h"
#include "dialogs/CLanguagePage.h"
#include "dialogs/CSoundPage.h"
#include "dialogs/CViewPage.h"
#include "framework/CDataExchange.h"
#include "framework/DialogLayout.h"
#include "framework/CMessageHandler.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"
#include "tests/dialogs/FirstRunOptions.h"
#include "tests/support/Utf8Texts.h"
#include "tests/support/RealTimeBound.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <vector>

namespace {

// Gives the texts in list order, so a comparison with an expected list checks the sorting as well
// as the content.
QStringList Entries(const QComboBox& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.itemText(i);
    return texts;
}

template <typename Control>
Control& Item(const QWidget& page, int id)
{
    // The cast gives null both when the page has no control with this id and when the control is
    // of another class; the printed id tells which one was asked for.
    auto* control = qobject_cast<Control*>(GetDlgItem(page, id));
    EXPECT_NE(control, nullptr) << id;
    return *control;
}

class PageTest : public testing::Test
{
protected:
    // Declared before the pages of the derived fixtures, so it outlives them; they read these
    // settings when they are created and write to them when they are confirmed.
    CGameOptions Options = FirstRunOptions();
    QStringList Messages;
    // Collects the texts that pages report, such as a refused delay. It writes to Messages, which
    // therefore has to be declared before it.
    CMessageHandler RecordMessages{[this](const QString& text) { Messages << text; }};
};

class ViewPageTest : public PageTest
{
protected:
    // A page over a new Skins folder holding `folders`.
    std::unique_ptr<CViewPage> OpenPage(const std::vector<const char*>& folders)
    {
        // Each call gets a folder of its own, named 1, 2 and so on, so a test that opens a page
        // per row does not see the skins of earlier rows.
        const QString skins = Skins.filePath(QString::number(++SkinsFolders));
        // The Skins folder is made only along with the first folder inside it. With an empty list
        // the page gets a path that does not exist and has to cope with that.
        for (const QString& folder : Utf8Texts(folders))
            EXPECT_TRUE(QDir(skins).mkpath(folder));
        auto page = std::make_unique<CViewPage>(Options, QStringList{skins});
        page->Create();
        page->show();
        return page;
    }

    QTemporaryDir Skins;
    int SkinsFolders = 0;
};

TEST_F(ViewPageTest, SkinListIsSortedWithoutRegardToLetterCase)
{
    struct ListCase
    {
        const char* name;
        std::vector<const char*> folders;
        std::vector<const char*> entries;
    };
    // Sorted by character codes, "Default. /Classic/" and "Ember" would come before "aqua". The
    // built-in entry takes its place in the alphabet and is not pinned to the top.
    const std::vector<ListCase> cases = {
        {"two folders", {"Zen", "Aqua"}, {"Aqua", "Default. /Classic/", "Zen"}},
        {"small letters", {"zen", "aqua", "Ember"}, {"aqua", "Default. /Classic/", "Ember", "zen"}},
        {"no skin folders", {}, {"Default. /Classic/"}},
    };
    for (const ListCase& row : cases) {
        SCOPED_TRACE(row.name);
        const auto page = OpenPage(row.folders);
        EXPECT_EQ(Entries(*page->SkinList()), Utf8Texts(row.entries));
    }
}

TEST_F(ViewPageTest, TenThousandSkinFoldersAreListedInUnderHalfASecond)
{
    const QString skins = Skins.filePath(QStringLiteral("many"));
    ASSERT_TRUE(QDir().mkpath(skins));
    for (int folder = 0; folder < 10000; ++folder) {
        // The numbers are padded to five digits, from Skin00000 to Skin09999, so alphabetical
        // order equals numerical order and the last entry is known in advance.
        const QByteArray path =
            QFile::encodeName(skins + QStringLiteral("/Skin%1").arg(folder, 5, 10, QLatin1Char('0')));
        // mkdir also fails for a folder that already exists, so this check proves that there are
        // 10000 different folders.
        ASSERT_EQ(::mkdir(path.constData(), 0700), 0);
    }
    // Spelled in small letters on purpose: the page has to find Skin09999, the very last entry,
    // without regard to letter case, and this search falls within the measured time.
    Options.SkinName = QStringLiteral("skin09999");
    QElapsedTimer timer;
    // Started after the folders are made, so only building, filling and showing the page are
    // measured.
    timer.start();
    CViewPage page(Options, QStringList{skins});
    page.Create();
    page.show();
    EXPECT_LT(timer.elapsed(), RealTimeBoundMs(500));
    // The 10000 folders plus the built-in entry. "Default" sorts before every "Skin" name, so the
    // built-in entry has index 0 and the last folder index 10000.
    ASSERT_EQ(page.SkinList()->count(), 10001);
    EXPECT_EQ(page.SkinList()->itemText(0), QStringLiteral("Default. /Classic/"));
    EXPECT_EQ(page.SkinList()->itemText(10000), QStringLiteral("Skin09999"));
    EXPECT_EQ(page.SkinList()->currentText(), QStringLiteral("Skin09999"));
}

TEST_F(ViewPageTest, SkinNameChoosesTheEntryAndConfirmingStoresIt)
{
    struct SkinCase
    {
        const char* name;
        std::vector<const char*> folders;
        // The setting before the page opens; selected is the entry the list then shows, and stored
        // is the setting after confirming without a change.
        const char* skinName;
        const char* selected;
        const char* stored;
    };
    // "AQUA" finds the folder Aqua, and confirming writes back the folder's own spelling. With
    // Blue2 beside Blue, a search by the start of the name could pick the wrong one. A folder that
    // is gone falls back to the built-in entry, and confirming then replaces the stale name.
    const std::vector<SkinCase> cases = {
        {"the built-in skin, whatever sorts before it", {"Aqua", "Blue"}, "", "Default. /Classic/", ""},
        {"a skin folder", {"Aqua", "Zen"}, "Zen", "Zen", "Zen"},
        {"letter case ignored", {"Aqua"}, "AQUA", "Aqua", "Aqua"},
        {"the whole name, not its start", {"Blue2", "Blue"}, "Blue", "Blue", "Blue"},
        {"a deleted folder", {"Aqua"}, "Gone", "Default. /Classic/", ""},
    };
    for (const SkinCase& row : cases) {
        SCOPED_TRACE(row.name);
        Options.SkinName = QString::fromUtf8(row.skinName);
        const auto page = OpenPage(row.folders);
        EXPECT_EQ(page->SkinList()->currentText(), QString::fromUtf8(row.selected));
        // Nothing was chosen by hand, so what is stored here comes only from the entry the page
        // selected itself when it opened.
        ASSERT_TRUE(page->OnKillActive());
        EXPECT_EQ(Options.SkinName, QString::fromUtf8(row.stored));
    }
}

TEST_F(ViewPageTest, ChoosingAnEntryStoresItsFolderOrNothingForTheBuiltInSkin)
{
    Options.SkinName = QStringLiteral("Aqua");
    const auto page = OpenPage({"Aqua", "Zen"});
    QComboBox& list = *page->SkinList();

    list.setCurrentText(QStringLiteral("Default. /Classic/"));
    ASSERT_TRUE(page->OnKillActive());
    // The built-in entry has no folder, so its display text must not end up in the setting, where
    // it would be taken for the name of a folder.
    EXPECT_EQ(Options.SkinName, QStringLiteral(""));

    // The same page is confirmed a second time: OnKillActive may run more than once and stores the
    // current choice on each call.
    list.setCurrentText(QStringLiteral("Zen"));
    ASSERT_TRUE(page->OnKillActive());
    EXPECT_EQ(Options.SkinName, QStringLiteral("Zen"));
}

TEST_F(ViewPageTest, CheckBoxesShowAndStoreTheirSettings)
{
    struct Box
    {
        int id;
        // A pointer to member ties each box to its setting, so one loop can read the right field
        // of any CGameOptions object.
        int32_t CGameOptions::*field;
    };
    const std::vector<Box> boxes = {
        {ControlId::IconOnTray, &CGameOptions::IconOnTray},
        {ControlId::BossKey, &CGameOptions::BossKey},
        {ControlId::ShowNextStep, &CGameOptions::ShowNextStep},
        {ControlId::ShowMove, &CGameOptions::ShowMove},
    };
    // Makes sure that at least one box has to start without a tick; it must be set before the page
    // opens, which is when the boxes take their values.
    Options.BossKey = 0;
    const auto page = OpenPage({});
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.id);
        QCheckBox& check = Item<QCheckBox>(*page, box.id);
        EXPECT_EQ(check.isChecked(), Options.*box.field != 0);
        check.setChecked(!check.isChecked());
    }
    // Copied after the boxes were toggled. If a page stored a tick at once, this copy would
    // already hold the new value, and the comparison after OnKillActive would fail.
    const CGameOptions before = Options;
    ASSERT_TRUE(page->OnKillActive());
    // Each setting must have turned to its opposite, and a tick is stored as exactly 1, not as
    // just any value other than 0.
    for (const Box& box : boxes)
        EXPECT_EQ(Options.*box.field, before.*box.field ? 0 : 1) << box.id;
}

TEST_F(ViewPageTest, DelaysFromZeroTo2000AreStored)
{
    struct DelayCase
    {
        const char* text;
        uint32_t stored;
    };
    // Both ends of the range are allowed, and blanks around a number are ignored, so " 15 " is
    // stored as 15.
    const std::vector<DelayCase> cases = {{"0", 0}, {"2000", 2000}, {"75", 75}, {" 15 ", 15}};
    // One page serves all the rows, so each confirmation also has to replace the values that the
    // row before it stored.
    const auto page = OpenPage({});
    EXPECT_EQ(Item<QLineEdit>(*page, ControlId::SleepMove).text(), QStringLiteral("40"));
    for (const DelayCase& row : cases) {
        SCOPED_TRACE(row.text);
        for (int id : {ControlId::SleepMove, ControlId::SleepJump, ControlId::SleepBorn, ControlId::SleepExplosion})
            Item<QLineEdit>(*page, id).setText(QString::fromLatin1(row.text));
        ASSERT_TRUE(page->OnKillActive());
        EXPECT_EQ(Options.SleepMove, row.stored);
        EXPECT_EQ(Options.SleepJump, row.stored);
        EXPECT_EQ(Options.SleepBorn, row.stored);
        EXPECT_EQ(Options.SleepExplosion, row.stored);
    }
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(ViewPageTest, ARefusedDelayKeepsThePageAndChangesNoSetting)
{
    struct RefusedCase
    {
        const char* name;
        int id;
        const char* text;
    };
    // 2001 is the first value above the range. "12ms" is refused as a whole and not read as 12,
    // and 99999999999 is larger than 4294967295, the most an unsigned 32-bit setting can hold.
    const std::vector<RefusedCase> cases = {
        {"above the range", ControlId::SleepMove, "2001"},    {"negative", ControlId::SleepJump, "-1"},
        {"not a number", ControlId::SleepExplosion, "abc"},   {"empty", ControlId::SleepBorn, ""},
        {"digits with a tail", ControlId::SleepMove, "12ms"}, {"beyond 32 bits", ControlId::SleepMove, "99999999999"},
    };
    for (const RefusedCase& row : cases) {
        SCOPED_TRACE(row.name);
        Messages.clear();
        // A refused page may already have stored a 7 in the boxes checked earlier, so every row
        // starts again from fresh settings, and its page is opened only after that.
        Options = FirstRunOptions();
        const CGameOptions before = Options;
        const auto page = OpenPage({"Aqua"});
        page->SkinList()->setCurrentText(QStringLiteral("Aqua"));
        // All four boxes get a valid 7 before one of them is spoiled, so a 7 in the settings
        // afterwards shows which boxes were stored before the page stopped.
        for (int id : {ControlId::SleepMove, ControlId::SleepJump, ControlId::SleepBorn, ControlId::SleepExplosion})
            Item<QLineEdit>(*page, id).setText(QStringLiteral("7"));
        QLineEdit& refused = Item<QLineEdit>(*page, row.id);
        refused.setText(QString::fromLatin1(row.text));

        EXPECT_FALSE(page->OnKillActive());
        // Exactly one message: the check stops at the refused box and names the range from 0 to
        // 2000.
        EXPECT_EQ(Messages, QStringList({CDataExchange::RangeMessage(0, 2000)}));
        EXPECT_TRUE(Messages.value(0).contains(QLatin1Char('0')) && Messages.value(0).contains(QStringLiteral("2000")));
        EXPECT_EQ(page->focusWidget(), &refused);
        // The list was switched to Aqua above, so an unchanged name shows that a refusal also
        // keeps the skin from being stored.
        EXPECT_EQ(Options.SkinName, before.SkinName);
        // The boxes before the refused one are stored, the rest not.
        EXPECT_EQ(Options.SleepBorn, before.SleepBorn);
        // SleepMove is checked first, so it is 7 in every row but those that refuse it. For "-1"
        // in SleepJump the two sides are true and false; for "2001" in SleepMove they are false
        // and true.
        EXPECT_NE(Options.SleepMove == 7, row.id == ControlId::SleepMove);
    }
}

TEST_F(ViewPageTest, DelaysAreCheckedMoveJumpExplosionThenAppearance)
{
    const auto page = OpenPage({});
    // Two boxes are wrong at once, and the focus shows which is checked first. It lands on the
    // explosion delay, the jump delay checked before it is already stored as 9, and the appearance
    // delay is not reached, so there is one message and not two.
    Item<QLineEdit>(*page, ControlId::SleepBorn).setText(QStringLiteral("x"));
    Item<QLineEdit>(*page, ControlId::SleepExplosion).setText(QStringLiteral("y"));
    Item<QLineEdit>(*page, ControlId::SleepJump).setText(QStringLiteral("9"));
    EXPECT_FALSE(page->OnKillActive());
    EXPECT_EQ(page->focusWidget(), &Item<QLineEdit>(*page, ControlId::SleepExplosion));
    EXPECT_EQ(Options.SleepJump, 9u);
    EXPECT_EQ(Messages.size(), 1);
}

// A sound page whose file chooser answers as the test says.
QString AccessibleName(QWidget& widget)
{
    // Qt keeps and owns the accessible interface of a widget, so it is used here without being
    // deleted.
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
}

// A box's name; a combo box, which Qt names by its choice on Linux, tells it
// in its description.
QString SpokenLabel(QWidget& box)
{
    const QAccessible::Text text = qobject_cast<QComboBox*>(&box) ? QAccessible::Description : QAccessible::Name;
    return QAccessible::queryAccessibleInterface(&box)->text(text);
}

struct NameCase
{
    const char* name;
    int language;
    int control;
    const char* spoken;
};

// A screen reader names every box of the View page by its label, and the
// skin list by its group, in the page's language.
TEST_F(ViewPageTest, ScreenReadersNameTheDelayBoxesAndTheSkinList)
{
    // The German row expects the English word, because these labels have no German wording of
    // their own.
    const std::vector<NameCase> cases = {
        {"move, English", Language::English, ControlId::SleepMove, "Move"},
        {"jump, English", Language::English, ControlId::SleepJump, "Jump"},
        {"appearance, English", Language::English, ControlId::SleepBorn, "Create"},
        {"removal, English", Language::English, ControlId::SleepExplosion, "Explosive"},
        {"skins, English", Language::English, ControlId::SkinList, "Current Skin"},
        {"move, Russian", Language::Russian, ControlId::SleepMove, "Перемещение"},
        {"removal, Russian", Language::Russian, ControlId::SleepExplosion, "Взрыв"},
        {"skins, Russian", Language::Russian, ControlId::SkinList, "Текущий скин"},
        {"removal, German", Language::German, ControlId::SleepExplosion, "Explosive"},
    };
    for (const NameCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The language has to be set before the page opens, and each row opens a new page, since
        // the labels are expected in the language that was set by then.
        Options.Language = row.language;
        const std::unique_ptr<CViewPage> page = OpenPage({});
        EXPECT_EQ(SpokenLabel(*GetDlgItem(*page, row.control)), QString::fromUtf8(row.spoken));
    }
}

// Answers in place of the file chooser, so OnBrowse runs through without a user. Asked keeps the
// path that each call was given, and an empty Answer plays the part of a cancelled chooser.
class TestSoundPage : public CSoundPage
{
public:
    using CSoundPage::CSoundPage;
    QString Answer;
    QStringList Asked;

protected:
    QString AskMusicFile(const QString& musicFile) override
    {
        Asked << musicFile;
        return Answer;
    }
};

class SoundPageTest : public PageTest
{
protected:
    // The page is created before the test body runs, so it shows the first-run settings; a change
    // to Options inside a test comes too late for its boxes.
    SoundPageTest()
    {
        Page.Create();
        Page.show();
    }
    TestSoundPage Page{Options};
};

TEST_F(SoundPageTest, BoxesAndTheMusicFileShowTheSettings)
{
    const std::vector<std::pair<int, int32_t>> boxes = {{ControlId::PlayEvents, 1},
                                                        {ControlId::SoundSelect, 0},
                                                        {ControlId::SoundRemove, 1},
                                                        {ControlId::SoundMove, 1},
                                                        {ControlId::PlayMusic, 0}};
    for (const auto& [id, ticked] : boxes)
        EXPECT_EQ(Item<QCheckBox>(Page, id).isChecked(), ticked != 0) << id;
    // MusicFile is the page's own copy of the path, and the label must show the same text.
    EXPECT_EQ(Page.MusicFile(), QStringLiteral("c:\\popcorn.mid"));
    EXPECT_EQ(Page.FileLabel().WindowText(), QStringLiteral("c:\\popcorn.mid"));
    EXPECT_EQ(GetDlgItem(Page, ControlId::MusicFileLabel), &Page.FileLabel());
}

// The label of the music file is named for screen readers, and they read
// the whole path however short the label makes it.
TEST_F(SoundPageTest, ScreenReadersNameTheMusicFile)
{
    // The const_cast is needed because FileLabel hands out a const reference while QAccessible
    // takes a pointer to a changeable object; the label is only read here.
    EXPECT_EQ(AccessibleName(const_cast<CEllipsisLabel&>(Page.FileLabel())), QStringLiteral("Music file"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<CEllipsisLabel*>(&Page.FileLabel()))
                  ->text(QAccessible::Description),
              QStringLiteral("c:\\popcorn.mid"));
    Page.Answer = QStringLiteral("/music/a rather long folder name/and a long piece name.mid");
    Page.OnBrowse();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<CEllipsisLabel*>(&Page.FileLabel()))
                  ->text(QAccessible::Description),
              Page.Answer);
}

TEST_F(SoundPageTest, SavingStoresTheBoxesAndTheMusicFile)
{
    // Every box is turned to the opposite of its first-run value, so no expected number below
    // could be left over from before. PlayEvents is stored as OnSound and PlayMusic as OnMusic.
    for (int id : {ControlId::PlayEvents, ControlId::SoundSelect, ControlId::SoundRemove, ControlId::SoundMove,
                   ControlId::PlayMusic})
        Item<QCheckBox>(Page, id).toggle();
    // The answer must be set before OnBrowse, which asks for it during the call.
    Page.Answer = QStringLiteral("/home/player/Music/tune.mid");
    Page.OnBrowse();
    ASSERT_TRUE(Page.OnKillActive());
    EXPECT_EQ(Options.OnSound, 0);
    EXPECT_EQ(Options.SoundSelect, 1);
    EXPECT_EQ(Options.SoundRemove, 0);
    EXPECT_EQ(Options.SoundMove, 0);
    EXPECT_EQ(Options.OnMusic, 1);
    EXPECT_EQ(Options.BackgroundMusic, QStringLiteral("/home/player/Music/tune.mid"));
}

TEST_F(SoundPageTest, TheChooserChangesOnlyThePagesCopyAndCancelChangesNothing)
{
    Page.Answer = QStringLiteral("/home/player/Music/tune.mid");
    // The point is the middle of the button, which measures 90 by 30. The click proves that the
    // button is connected; the second request below calls OnBrowse directly.
    QTest::mouseClick(GetDlgItem(Page, ControlId::BrowseMusic), Qt::LeftButton, {}, QPoint(45, 15));
    EXPECT_EQ(Page.Asked, Utf8Texts({"c:\\popcorn.mid"}));
    EXPECT_EQ(Page.MusicFile(), QStringLiteral("/home/player/Music/tune.mid"));
    EXPECT_EQ(Page.FileLabel().WindowText(), QStringLiteral("/home/player/Music/tune.mid"));
    // The chosen file stays in the page until OnKillActive, so the settings still hold the old
    // path.
    EXPECT_EQ(Options.BackgroundMusic, QStringLiteral("c:\\popcorn.mid"));

    Page.Answer.clear();
    Page.OnBrowse();
    // The second request starts from the file chosen first and not from the stored setting, and
    // the empty answer then leaves both the copy and the label as they were.
    EXPECT_EQ(Page.Asked.value(1), QStringLiteral("/home/player/Music/tune.mid"));
    EXPECT_EQ(Page.MusicFile(), QStringLiteral("/home/player/Music/tune.mid"));
    EXPECT_EQ(Page.FileLabel().WindowText(), QStringLiteral("/home/player/Music/tune.mid"));
}

TEST_F(SoundPageTest, TheBrowseButtonIsTheFilePicture)
{
    auto* button = qobject_cast<CSkinButton*>(GetDlgItem(Page, ControlId::BrowseMusic));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->size(), QSize(90, 30));
    EXPECT_TRUE(button->text().isEmpty());
}

TEST(SoundPageFilterTest, TheMusicFilterGivesThreeChoices)
{
    // The filter text is a row of pairs, a description and a pattern, closed by two bars; only the
    // descriptions are returned. "All files (*.*)" becomes "All files (*)", because on Linux the
    // pattern *.* matches only names that contain a dot.
    EXPECT_EQ(CSoundPage::FileFilters(
                  QStringLiteral("MIDI Files (*.mid)|*.mid|RMI Files (*.rmi)|*.rmi|All files (*.*)|*.*||")),
              Utf8Texts({"MIDI Files (*.mid)", "RMI Files (*.rmi)", "All files (*)"}));
}

class LanguagePageTest : public PageTest
{
};

TEST_F(LanguagePageTest, ListsTheThreeLanguagesWithTheirFlags)
{
    Options.Language = Language::Russian;
    CLanguagePage page(Options);
    page.Create();
    const QComboBox& list = *page.LanguageList();
    EXPECT_EQ(Entries(list), Utf8Texts({"Russian", "English", "Deutsch"}));
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_FALSE(list.itemIcon(i).isNull()) << i;
        // The data of each entry equals its index, which is also the number of the language, so an
        // index and a Language value can stand for each other.
        EXPECT_EQ(list.itemData(i).toInt(), i);
    }
    EXPECT_EQ(list.currentIndex(), 0);
    // The caption stays English even though the page was created for Russian.
    EXPECT_EQ(page.Caption(), QStringLiteral("Language"));
}

TEST_F(LanguagePageTest, TheChoiceIsStoredAndDeutschBecomesEnglish)
{
    struct ChoiceCase
    {
        const char* name;
        int before;
        int chosen; // -1: left as it was
        int stored;
    };
    // Choosing Deutsch stores English, and so does confirming a German profile without touching
    // the list, so German does not survive a visit to this page.
    const std::vector<ChoiceCase> cases = {
        {"Russian", Language::English, 0, Language::Russian},
        {"English", Language::Russian, 1, Language::English},
        {"Deutsch", Language::Russian, 2, Language::English},
        {"a German profile confirmed as it was", Language::German, -1, Language::English},
    };
    for (const ChoiceCase& row : cases) {
        SCOPED_TRACE(row.name);
        Options.Language = row.before;
        CLanguagePage page(Options);
        page.Create();
        EXPECT_EQ(page.LanguageList()->currentIndex(), row.before);
        // The -1 must not reach setCurrentIndex, which would clear the selection instead of
        // leaving it alone.
        if (row.chosen >= 0)
            page.LanguageList()->setCurrentIndex(row.chosen);
        ASSERT_TRUE(page.OnKillActive());
        EXPECT_EQ(Options.Language, row.stored);
    }
}

} // namespace
