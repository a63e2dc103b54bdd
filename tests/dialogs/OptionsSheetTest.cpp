// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "controls/CSkinButton.h"
#include "dialogs/CHelpDialog.h"
#include "dialogs/COptionsSheet.h"
#include "dialogs/CPlayerNameDialog.h"
#include "framework/DialogLayout.h"
#include "framework/ImageResources.h"
#include "framework/CMessageHandler.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"
#include "skins/CSkin.h"
#include "tests/dialogs/FirstRunOptions.h"
#include "tests/support/RunSheet.h"
#include "tests/support/Utf8Texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Every setting the sheet edits, side by side, so a difference shows which.
QStringList EditedSettings(const CGameOptions& options)
{
    // Numbers are turned into text so that one list can hold every kind of setting. A new setting
    // edited by the sheet has to be added here too, or the tests that compare before and after
    // will not notice it.
    return {options.SkinName,
            QString::number(options.IconOnTray),
            QString::number(options.BossKey),
            QString::number(options.ShowNextStep),
            QString::number(options.ShowMove),
            QString::number(options.SleepMove),
            QString::number(options.SleepJump),
            QString::number(options.SleepExplosion),
            QString::number(options.SleepBorn),
            QString::number(options.OnSound),
            QString::number(options.OnMusic),
            QString::number(options.SoundSelect),
            QString::number(options.SoundRemove),
            QString::number(options.SoundMove),
            options.BackgroundMusic,
            QString::number(options.Language)};
}

template <typename Control>
Control& Item(const QWidget& page, int id)
{
    return *qobject_cast<Control*>(GetDlgItem(page, id));
}

class OptionsSheetTest : public testing::Test
{
protected:
    OptionsSheetTest()
    {
        // The name needs its folder, made below: for a missing folder the View page falls back to
        // the built-in skin, and confirming would then change the name even in tests that edit
        // nothing. Zen is there as a second choice for the edits.
        Options.SkinName = QStringLiteral("Aqua");
        Skin.LoadFrom(Skins.path());
        QDir(Skins.path()).mkpath(QStringLiteral("Aqua"));
        QDir(Skins.path()).mkpath(QStringLiteral("Zen"));
    }

    // Runs the sheet over the settings.
    int Run(const std::function<void(COptionsSheet&)>& whileOpen)
    {
        // Every call builds a new sheet from the current settings, so a test changes Options
        // before Run. The sheet stays in the fixture afterwards, which lets a test look at its
        // pages once it has ended.
        Sheet = std::make_unique<COptionsSheet>(StringId::OptionsCaption, Options, Skin, nullptr,
                                                QStringList{Skins.path()});
        return RunSheet(*Sheet, whileOpen, StillOpen);
    }

    // Edits on every page, leaving each one for the next.
    static void EditEveryPage(COptionsSheet& sheet)
    {
        sheet.View().SkinList()->setCurrentText(QStringLiteral("Zen"));
        Item<QCheckBox>(sheet.View(), ControlId::IconOnTray).setChecked(false);
        Item<QLineEdit>(sheet.View(), ControlId::SleepMove).setText(QStringLiteral("500"));
        // Leaving a page stores its edits, so Options changes while the sheet is still open. The
        // controls of the next page may be used only after this call, because a page is not
        // created until it is first shown.
        ASSERT_TRUE(sheet.SetActivePage(1));
        Item<QCheckBox>(sheet.Sound(), ControlId::PlayMusic).setChecked(true);
        Item<QCheckBox>(sheet.Sound(), ControlId::PlayEvents).setChecked(false);
        ASSERT_TRUE(sheet.SetActivePage(2));
        // The number of a language is also its index in the list, so the constant can be passed as
        // an index.
        sheet.Languages().LanguageList()->setCurrentIndex(Language::Russian);
        // Going back to the first page makes the language page store its choice as well, as it
        // would otherwise still be the active one.
        ASSERT_TRUE(sheet.SetActivePage(0));
    }

    QTemporaryDir Skins;
    CGameOptions Options = FirstRunOptions();
    CSkin Skin;
    QStringList Messages;
    CMessageHandler RecordMessages{[this](const QString& text) { Messages << text; }};
    // Declared after Options, Skin and the message handler, so the sheet is destroyed before the
    // objects it was built on.
    std::unique_ptr<COptionsSheet> Sheet;
    bool StillOpen = false;
};

TEST_F(OptionsSheetTest, CaptionAndTabsFollowTheLanguage)
{
    struct LanguageCase
    {
        const char* name;
        int language;
        const char* caption;
        std::vector<const char*> tabs;
    };
    // German takes its caption and tabs from English, and the third tab reads "Language" in all
    // three cases, Russian included.
    const std::vector<LanguageCase> cases = {
        {"Russian", Language::Russian, "Параметры Zuvaltrin", {"Вид", "Звук", "Language"}},
        {"English", Language::English, "Option Zuvaltrin", {"View", "Sound and Music", "Language"}},
        {"German", Language::German, "Option Zuvaltrin", {"View", "Sound and Music", "Language"}},
    };
    for (const LanguageCase& row : cases) {
        SCOPED_TRACE(row.name);
        Options.Language = row.language;
        QString caption;
        QStringList tabs;
        // The texts are copied out while the sheet runs and compared after it has ended.
        Run([&](COptionsSheet& sheet) {
            caption = sheet.windowTitle();
            const QTabBar& bar = *sheet.findChild<QTabBar*>();
            for (int i = 0; i < bar.count(); ++i)
                tabs << bar.tabText(i);
            EXPECT_EQ(sheet.GetActiveIndex(), 0);
        });
        EXPECT_EQ(caption, QString::fromUtf8(row.caption));
        EXPECT_EQ(tabs, Utf8Texts(row.tabs));
    }
}

// A dark desktop theme: the pages inside the skinned sheet and the skinned
// name dialog stay light with dark text.
TEST_F(OptionsSheetTest, ADarkThemeLeavesTheSkinnedSurfacesTheirOwnPalette)
{
    // The palette belongs to the whole application, so it is saved here and put back before the
    // results are checked; otherwise later tests would run with the dark one.
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(QPalette(QColor(40, 40, 40)));
    // Lightness runs from 0 to 255. The dark palette gives windows the colour 40, 40, 40, whose
    // lightness is 40, so a widget that simply inherits it falls far short of 160.
    const auto light = [](const QWidget& widget) {
        return widget.palette().color(QPalette::Window).lightness() > 160
               && widget.palette().color(QPalette::WindowText).lightness() < 96;
    };
    std::vector<bool> pages;
    Run([&](COptionsSheet& sheet) {
        for (int page = 0; page < 3; ++page) {
            // A failed ASSERT leaves only this lambda, so the desktop palette is still restored
            // further down.
            ASSERT_TRUE(sheet.SetActivePage(page));
            pages.push_back(light(*sheet.GetActivePage()));
        }
    });
    QString name;
    // Built while the dark palette is still set, since the dialog has to resist it just as the
    // sheet does.
    CPlayerNameDialog dialog(name, 0, nullptr, Language::English);
    const bool nameDialog = light(dialog) && light(dialog.NameEdit());
    QApplication::setPalette(desktop);
    // Comparing with three times true also proves that all three pages were looked at.
    EXPECT_EQ(pages, std::vector<bool>(3, true));
    EXPECT_TRUE(nameDialog);
}

TEST_F(OptionsSheetTest, OkKeepsTheEditsOfEveryPage)
{
    const int result = Run([&](COptionsSheet& sheet) {
        EditEveryPage(sheet);
        // The middle of the button, which is 75 by 30. The View page is active again by now, so
        // the edits of the other two pages were stored earlier, when they were left, and OK has to
        // keep them.
        QTest::mouseClick(GetDlgItem(sheet, ControlId::Ok), Qt::LeftButton, {}, QPoint(37, 15));
    });
    EXPECT_EQ(result, ControlId::Ok);
    EXPECT_EQ(Options.SkinName, QStringLiteral("Zen"));
    EXPECT_EQ(Options.IconOnTray, 0);
    EXPECT_EQ(Options.SleepMove, 500u);
    EXPECT_EQ(Options.OnMusic, 1);
    EXPECT_EQ(Options.OnSound, 0);
    EXPECT_EQ(Options.Language, Language::Russian);
}

TEST_F(OptionsSheetTest, EveryOtherEndRestoresWhatPagesLeftEarlierStored)
{
    struct EndCase
    {
        const char* name;
        std::function<void(COptionsSheet&)> end;
    };
    // The three ends run one after another over the same Options, so each has to restore
    // everything before the next one starts.
    const std::vector<EndCase> cases = {
        {"Cancel",
         [](COptionsSheet& sheet) {
             QTest::mouseClick(GetDlgItem(sheet, ControlId::Cancel), Qt::LeftButton, {}, QPoint(37, 15));
         }},
        {"Escape", [](COptionsSheet& sheet) { QTest::keyClick(&sheet, Qt::Key_Escape); }},
        {"closing the window", [](COptionsSheet& sheet) { sheet.close(); }},
    };
    const QStringList before = EditedSettings(Options);
    for (const EndCase& row : cases) {
        SCOPED_TRACE(row.name);
        QStringList whileOpen;
        const int result = Run([&](COptionsSheet& sheet) {
            EditEveryPage(sheet);
            // Taken before the sheet ends: it must differ from the first state, or the comparison
            // at the end would pass without anything having been restored.
            whileOpen = EditedSettings(Options);
            row.end(sheet);
        });
        EXPECT_FALSE(StillOpen);
        EXPECT_EQ(result, ControlId::Cancel);
        EXPECT_NE(whileOpen, before);
        EXPECT_EQ(EditedSettings(Options), before);
    }
}

TEST_F(OptionsSheetTest, PagesNeverShownNeitherReadNorWrite)
{
    // A language page that was confirmed would turn German into English, so German still being
    // there at the end shows that the page was not written.
    Options.Language = Language::German;
    Options.OnMusic = 1;
    const QStringList before = EditedSettings(Options);
    const int result = Run([&](COptionsSheet& sheet) {
        EXPECT_FALSE(sheet.Sound().IsCreated());
        EXPECT_FALSE(sheet.Languages().IsCreated());
        // Ends the sheet as OK does. The View page is the only one shown, and it stores back the
        // values it read.
        sheet.accept();
    });
    EXPECT_EQ(result, ControlId::Ok);
    EXPECT_EQ(EditedSettings(Options), before);
    // Checked once more after the end, since confirming must not create the remaining pages
    // either.
    EXPECT_FALSE(Sheet->Sound().IsCreated());
    EXPECT_FALSE(Sheet->Languages().IsCreated());
}

TEST_F(OptionsSheetTest, ARefusedDelayOnOkKeepsTheSheetOpenAndNeverEntersTheSettings)
{
    // Starts at -1, so a callback that did not run cannot be mistaken for the first page being
    // active.
    int active = -1;
    QWidget* focus = nullptr;
    const int result = Run([&](COptionsSheet& sheet) {
        Item<QLineEdit>(sheet.View(), ControlId::SleepJump).setText(QStringLiteral("2001"));
        sheet.accept();
        active = sheet.GetActiveIndex();
        focus = sheet.View().focusWidget();
        // A second way out with the same wrong delay: changing the page is refused just like OK,
        // which is why two messages are expected below.
        EXPECT_FALSE(sheet.SetActivePage(1));
    });
    // The callback finished without closing the sheet, and the run then ends as a cancel.
    EXPECT_TRUE(StillOpen);
    EXPECT_EQ(result, ControlId::Cancel);
    EXPECT_EQ(active, 0);
    EXPECT_EQ(focus, GetDlgItem(Sheet->View(), ControlId::SleepJump));
    EXPECT_EQ(Messages.size(), 2);
    // 30 is the first-run delay for a jump, so neither of the two attempts has stored the 2001.
    EXPECT_EQ(Options.SleepJump, 30u);
}

TEST_F(OptionsSheetTest, ButtonsArePicturesOfOkCancelAndHelp)
{
    std::vector<QSize> sizes;
    QStringList texts;
    int pushButtons = 0;
    Run([&](COptionsSheet& sheet) {
        for (int id : {ControlId::Ok, ControlId::Cancel, ControlId::Help}) {
            auto* button = qobject_cast<CSkinButton*>(GetDlgItem(sheet, id));
            ASSERT_NE(button, nullptr) << id;
            sizes.push_back(button->size());
            texts << button->text();
        }
        // Only direct children count, so buttons that belong to the pages are left out and the
        // total is exactly the three found above.
        pushButtons = static_cast<int>(sheet.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).size());
    });
    EXPECT_EQ(sizes, std::vector<QSize>(3, QSize(75, 30)));
    EXPECT_EQ(texts, Utf8Texts({"", "", ""}));
    EXPECT_EQ(pushButtons, 3);
}

TEST_F(OptionsSheetTest, TheSkinsPatternFramesThePagesWhichKeepTheirOwnBackground)
{
    QImage shown;
    QPoint pageCorner;
    Run([&](COptionsSheet& sheet) {
        shown = sheet.grab().toImage();
        // The picture is of the whole sheet, so a point just inside the page has to be converted
        // to the sheet's coordinates before its pixel can be looked up.
        pageCorner = sheet.View().mapTo(&sheet, QPoint(2, 2));
    });
    const QImage tile = Skin.DialogBrush.textureImage();
    // The next line reads a pixel of the tile, which an empty image does not have, so the test
    // must stop here if there is none.
    ASSERT_FALSE(tile.isNull());
    // The pattern starts at the top left corner of the sheet, so there a pixel of the sheet equals
    // the pixel of the tile at the same place. The page must show its own window colour instead.
    EXPECT_EQ(shown.pixel(1, 1), tile.pixel(1, 1));
    EXPECT_EQ(QColor(shown.pixel(pageCorner)), Sheet->View().palette().color(QPalette::Window));
}

TEST_F(OptionsSheetTest, HelpShowsTheHelpInTheInterfaceLanguage)
{
    struct HelpCase
    {
        const char* name;
        int language;
        const char* heading;
    };
    const std::vector<HelpCase> cases = {
        {"Russian", Language::Russian, "Как играть"},
        {"English", Language::English, "How to play"},
        {"German reads English", Language::German, "How to play"},
    };
    for (const HelpCase& row : cases) {
        SCOPED_TRACE(row.name);
        Options.Language = row.language;
        QString text;
        Run([&](COptionsSheet& sheet) {
            // The help dialog is modal, and the click below does not return until it is closed.
            // The timer therefore has to be set before the click; it fires in the dialog's own
            // event loop, reads the text and closes the dialog with Escape.
            QTimer::singleShot(0, &sheet, [&] {
                auto* help = qobject_cast<CHelpDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(help, nullptr);
                text = help->Text()->toPlainText();
                QTest::keyClick(help, Qt::Key_Escape);
            });
            QTest::mouseClick(GetDlgItem(sheet, ControlId::Help), Qt::LeftButton, {}, QPoint(37, 15));
        });
        // Only the beginning is compared, and a failure prints the first 40 characters instead of
        // the whole help.
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(row.heading))) << text.left(40).toStdString();
    }
}

TEST(HelpTextTest, TellsHowToPlayAndWhatTheOptionsAndKeysDo)
{
    struct TextCase
    {
        const char* name;
        int language;
        std::vector<const char*> mentions;
    };
    // The mentions repeat rules kept elsewhere: "0 to 2000" is the range the View page accepts for
    // delays, and "Default. /Classic/" is the built-in entry of its skin list. A change there has
    // to be carried over to the help text and to these rows.
    const std::vector<TextCase> cases = {
        {"Russian",
         Language::Russian,
         {"n × (n − 4)", "Ctrl+Z", "Ctrl+S", "0 до 2000", "Стрелки", "Пробел или Enter", "Escape", "F1", "Ctrl+N",
          "Ctrl+O", "Alt+F4", "Ctrl+Q", "Tab", "Default. /Classic/", "Проигрывать мелодию", "Deutsch"}},
        {"English",
         Language::English,
         {"n × (n − 4)", "Ctrl+Z", "Ctrl+S", "0 to 2000", "arrow keys", "Space or Enter", "Escape", "F1", "Ctrl+N",
          "Ctrl+O", "Alt+F4", "Ctrl+Q", "Tab", "Default. /Classic/", "Play Music", "Deutsch"}},
    };
    for (const TextCase& row : cases) {
        SCOPED_TRACE(row.name);
        // HelpText needs only the language, so the text can be checked without opening a dialog or
        // a sheet.
        const QString text = CHelpDialog::HelpText(row.language);
        // The mentions are read as UTF-8 because the Cyrillic words and the minus sign in "n × (n
        // − 4)" have no place in Latin-1.
        for (const char* mention : row.mentions)
            EXPECT_TRUE(text.contains(QString::fromUtf8(mention))) << mention;
    }
}

} // namespace
