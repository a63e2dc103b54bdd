// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/frame/FrameFixture.h"
#include "tests/support/Utf8Texts.h"

#include "frame/CFrameToolBar.h"
#include "frame/CommandActions.h"
#include "resources/ResourceIds.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

namespace {

// Checks how the frame's menu bar, toolbar, message pane, recent-file entries and Qt's standard
// buttons look in Russian, English and German, and for a language number without menus of its own.
// A test first calls CreateFrame with a language and then reads the widgets found under Frame. To
// test a change of language at run time it stores the new number in Options.Language and calls
// Frame->SwitchLanguage(), in that order. The expected command ids come from MenuIds and
// ToolbarIdsOf, and ExpectLanguage compares them with the live widgets. The tests are
// table-driven, with SCOPED_TRACE naming the failing row, except where one language or one list of
// files is enough.
struct LanguageCase
{
    const char* name;
    int language;
    // Popup titles from left to right in UTF-8, with the & that marks the mnemonic kept in.
    std::vector<const char*> titles;
    std::vector<int> menuIds;
    std::vector<int> toolbarIds;
};

// The items of the menus of `language` in menu order: File (with the recent
// files' place), Game, View and Help, About carrying `about`.
std::vector<int> MenuIds(int language, int about)
{
    using namespace CommandId;
    // The list has twelve ids and no entry for separators. The recent-file tests depend on its
    // layout: the placeholder is at index 4 and Exit at index 5, so two recent files push Exit to
    // index 6. About is passed in because its id does not follow from the language through
    // ForLanguage.
    return {ForLanguage(NewGame, language),
            ForLanguage(OpenGame, language),
            ForLanguage(SaveGame, language),
            ForLanguage(SaveGameAs, language),
            FirstRecentFile,
            ForLanguage(Exit, language),
            ForLanguage(Undo, language),
            ForLanguage(Options, language),
            ForLanguage(BestPlayers, language),
            ForLanguage(ToggleToolBar, language),
            ForLanguage(ToggleStatusBar, language),
            about};
}

// The toolbar's eight slots of `language`, 0 for a separator.
std::vector<int> ToolbarIdsOf(int language, int about)
{
    using namespace CommandId;
    // Six commands and two separators. The zeros have to stay, because ExpectLanguage compares the
    // whole vector and a lost or moved separator should fail as well.
    return {ForLanguage(NewGame, language),
            ForLanguage(OpenGame, language),
            ForLanguage(SaveGame, language),
            0,
            ForLanguage(Undo, language),
            ForLanguage(SoundToggle, language),
            0,
            about};
}

// About is the irregular part: Russian uses CommandId::About, while English and German share
// AboutLast. German has its own ids for the other commands, yet the titles of Game and View are
// the English ones. The last row creates the frame with 7 but expects the English titles and ids,
// which pins down the fallback for a number without menus.
const std::vector<LanguageCase> kLanguages = {
    {"Russian",
     Language::Russian,
     {"&Файл", "&Игра", "&Вид", "&Помощь"},
     MenuIds(Language::Russian, CommandId::About),
     ToolbarIdsOf(Language::Russian, CommandId::About)},
    {"English",
     Language::English,
     {"&File", "&Game", "&View", "&Help"},
     MenuIds(Language::English, CommandId::AboutLast),
     ToolbarIdsOf(Language::English, CommandId::AboutLast)},
    {"German keeps English About",
     Language::German,
     {"&Dateien", "&Game", "&View", "&Hilfe"},
     MenuIds(Language::German, CommandId::AboutLast),
     ToolbarIdsOf(Language::German, CommandId::AboutLast)},
    {"a language without menus is English",
     7,
     {"&File", "&Game", "&View", "&Help"},
     MenuIds(Language::English, CommandId::AboutLast),
     ToolbarIdsOf(Language::English, CommandId::AboutLast)},
};

// Returns the raw titles, ampersands included, so a changed mnemonic fails the comparison too.
QStringList Titles(const QMenuBar& menu)
{
    QStringList titles;
    for (const QMenu* popup : Popups(menu))
        titles.append(popup->title());
    return titles;
}

class LanguageMenuTest : public FrameFixture
{
protected:
    // Needs a frame made by CreateFrame, since it dereferences the menu bar and toolbar at once.
    // The three checks are EXPECTs, so a wrong title does not hide a wrong id list in the same
    // row.
    void ExpectLanguage(const LanguageCase& row)
    {
        const QMenuBar& menu = *Frame->menuBar();
        EXPECT_EQ(Titles(menu), Utf8Texts(row.titles));
        EXPECT_EQ(CommandIds(MenuItems(menu)), row.menuIds);
        EXPECT_EQ(ToolbarIds(*Frame->findChild<CFrameToolBar*>()), row.toolbarIds);
    }
};

TEST_F(LanguageMenuTest, MenuAndToolbarFollowTheLanguageAtCreation)
{
    for (const LanguageCase& row : kLanguages) {
        SCOPED_TRACE(row.name);
        CreateFrame(row.language);
        ExpectLanguage(row);
    }
}

TEST_F(LanguageMenuTest, HelpStandsLastAtTheRightEndOfTheMenuBar)
{
    for (const LanguageCase& row : kLanguages) {
        SCOPED_TRACE(row.name);
        CreateFrame(row.language);
        // The positions below are measured on the shown window, so the frame has to be up before
        // actionGeometry is asked.
        ShowActive();
        const QMenuBar& menu = *Frame->menuBar();
        const std::vector<QMenu*> popups = Popups(menu);
        // Must stay an ASSERT: back() and popups[2] below are valid only if the four popups exist.
        ASSERT_EQ(popups.size(), 4u);
        EXPECT_EQ(popups.back()->title(), QString::fromUtf8(row.titles.back()));
        // The bar's last action must be Help itself, so nothing may be added to the menu bar after
        // it.
        EXPECT_EQ(menu.actions().back(), popups.back()->menuAction());
        const QRect help = menu.actionGeometry(popups.back()->menuAction());
        const QRect view = menu.actionGeometry(popups[2]->menuAction());
        // With a menu bar 800 pixels wide, Help must end at 792 or further right, and the gap
        // between View and Help must exceed 400. A Help that merely follows View would fail the
        // second check.
        EXPECT_GE(help.right(), menu.width() - 8) << "at the right end";
        EXPECT_GT(help.left() - view.right(), menu.width() / 2) << "apart from the other popups";
        EXPECT_EQ(help.top(), view.top()) << "on the same line";
    }
}

TEST_F(LanguageMenuTest, SwitchRebuildsMenuAndToolbar)
{
    for (const LanguageCase& row : kLanguages) {
        SCOPED_TRACE(row.name);
        // Starts in a different language from the row's, German for the Russian row and Russian
        // for the rest. Otherwise a switch that did nothing would still pass.
        CreateFrame(row.language == 0 ? 2 : 0);
        // SwitchLanguage takes no argument, so the wanted language has to be in Options before the
        // call.
        Options.Language = row.language;
        Frame->SwitchLanguage();
        ExpectLanguage(row);
    }
}

TEST_F(LanguageMenuTest, ItemsKeepTheirTextsAndShowTheirHintsAsShortcuts)
{
    struct Row
    {
        const char* name;
        int language;
        int id;
        const char* text;
        // In Qt's portable notation; an empty string means the item has no shortcut.
        const char* shortcut;
        // The accessible name, which is the text without the ampersand: "&New" is spoken as "New".
        const char* spoken;
    };
    const std::vector<Row> rows = {
        {"German New", 2, ForLanguage(CommandId::NewGame, Language::German), "&New", "Ctrl+N", "New"},
        {"German Options", 2, ForLanguage(CommandId::Options, Language::German), "Einstellungen", "", "Einstellungen"},
        {"German tool bar", 2, ForLanguage(CommandId::ToggleToolBar, Language::German), "&Toolbal", "", "Toolbal"},
        {"German About", 2, CommandId::AboutLast, "&Uber Zuvaltrin...", "", "Uber Zuvaltrin..."},
        {"Russian Undo", 0, ForLanguage(CommandId::Undo, Language::Russian), "&Шаг назад", "Ctrl+Z", "Шаг назад"},
        {"English Exit", 1, ForLanguage(CommandId::Exit, Language::English), "&Exit", "Alt+F4", "Exit"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CreateFrame(row.language);
        QAction* item = FindMenuItem(*Frame->menuBar(), row.id);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->text(), QString::fromUtf8(row.text));
        // PortableText keeps the result the same on any platform and locale, so it can be compared
        // with fixed strings such as "Ctrl+N".
        EXPECT_EQ(item->shortcut().toString(QKeySequence::PortableText), QString::fromUtf8(row.shortcut));
        // What a screen reader hears: the name without the hint.
        QMenu* popup = nullptr;
        // Finds the popup that holds the item by searching the menus of the bar. Actions without a
        // menu are skipped.
        for (QAction* title : Frame->menuBar()->actions())
            if (title->menu() && title->menu()->actions().contains(item))
                popup = title->menu();
        ASSERT_TRUE(popup);
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(popup);
        ASSERT_TRUE(menu);
        // The accessible children of a QMenu follow its actions, separators included, so the
        // item's index in actions() is also its child index.
        QAccessibleInterface* spoken = menu->child(static_cast<int>(popup->actions().indexOf(item)));
        ASSERT_TRUE(spoken);
        EXPECT_EQ(spoken->text(QAccessible::Name), QString::fromUtf8(row.spoken));
    }
}

// Only the sound toggle and About, which borrows the English id, have
// strings among the German commands.
TEST_F(LanguageMenuTest, GermanCommandsShowNoPromptsButSoundAndAbout)
{
    // Collecting the ids of items that do have a prompt, instead of testing chosen ones, makes the
    // test fail both when an expected prompt is lost and when an unexpected one appears.
    CreateFrame(2);
    std::vector<int> menuPrompts;
    for (const QAction* item : MenuItems(*Frame->menuBar()))
        if (!item->statusTip().isEmpty())
            menuPrompts.push_back(ActionCommandId(item));
    EXPECT_EQ(menuPrompts, std::vector<int>{CommandId::AboutLast});
    std::vector<int> buttonPrompts;
    std::vector<int> buttonTooltips;
    for (const QAction* button : Frame->findChild<CFrameToolBar*>()->actions()) {
        if (!button->statusTip().isEmpty())
            buttonPrompts.push_back(ActionCommandId(button));
        // QAction::toolTip() falls back to the action's text when no tooltip was set. A button
        // left out of this list therefore has neither a tooltip nor a text that could stand in for
        // one.
        if (!button->toolTip().isEmpty())
            buttonTooltips.push_back(ActionCommandId(button));
    }
    EXPECT_EQ(buttonPrompts,
              (std::vector<int>{ForLanguage(CommandId::SoundToggle, Language::German), CommandId::AboutLast}));
    EXPECT_EQ(buttonTooltips,
              (std::vector<int>{ForLanguage(CommandId::SoundToggle, Language::German), CommandId::AboutLast}));
}

// Selects how a case reaches its command: by opening the popup and walking to the item, or by
// sending an enter event to the toolbar button.
enum class Pointer { OnMenuItem, OnToolbarButton };

struct PaneCase
{
    const char* name;
    int language;
    Pointer pointer;
    int id;
    // Expected while the pointer is on the item. Empty means that the pane is blank then, which
    // differs from the idle text shown when no item is selected.
    std::string pane;
};

class MessagePaneTest : public LanguageMenuTest
{
protected:
    // Reads the first QLabel found below the frame, as UTF-8, so it can be compared with the
    // std::string in the case table.
    std::string Pane() const { return Frame->findChild<QLabel*>()->text().toStdString(); }

    // Opens the item's popup from the menu bar and walks down to the item
    // with the arrow key, which skips items without a handler.
    void SelectMenuItem(int id)
    {
        QMenuBar& menu = *Frame->menuBar();
        QAction* item = FindMenuItem(menu, id);
        // Relies on the popup being the parent of its actions; with another parent the cast would
        // give null and the next line would dereference it.
        auto* popup = qobject_cast<QMenu*>(item->parent());
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(popup->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        // The limit of ten key presses ends the loop when the item cannot be reached, for instance
        // because it is disabled. The ASSERT after it then reports the failure instead of the test
        // hanging.
        for (int step = 0; step < 10 && popup->activeAction() != item; ++step)
            QTest::keyClick(popup, Qt::Key_Down);
        ASSERT_EQ(popup->activeAction(), item);
    }
    static void Leave(QWidget* widget)
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    }
    // Returns the widget that the toolbar shows for the command, or nullptr if no button has this
    // id. The ids depend on the language, so `id` must belong to the language the frame is in.
    QWidget* ToolbarButton(int id) const
    {
        auto* toolbar = Frame->findChild<CFrameToolBar*>();
        for (QAction* button : toolbar->actions())
            if (ActionCommandId(button) == id)
                return toolbar->widgetForAction(button);
        return nullptr;
    }
};

TEST_F(MessagePaneTest, ItShowsThePromptUnderThePointerAndNothingForAnItemWithout)
{
    const std::vector<PaneCase> cases = {
        {"English menu item", 1, Pointer::OnMenuItem, ForLanguage(CommandId::NewGame, Language::English),
         "Create new game."},
        {"German menu item without a prompt", 2, Pointer::OnMenuItem, ForLanguage(CommandId::NewGame, Language::German),
         ""},
        {"German About with the English prompt", 2, Pointer::OnMenuItem, CommandId::AboutLast, "About..."},
        {"English toolbar button", 1, Pointer::OnToolbarButton, ForLanguage(CommandId::OpenGame, Language::English),
         "Open saved game."},
        {"German toolbar button without a prompt", 2, Pointer::OnToolbarButton,
         ForLanguage(CommandId::NewGame, Language::German), ""},
        {"German sound toggle", 2, Pointer::OnToolbarButton, ForLanguage(CommandId::SoundToggle, Language::German),
         "Sound and music ON/OFF"},
    };
    // Holds only the commands that the menu cases walk to, since the arrow key would pass over
    // them without a handler. The toolbar cases need none, because their events are sent straight
    // to the button.
    RecordingTarget handlers({ForLanguage(CommandId::NewGame, Language::English),
                              ForLanguage(CommandId::NewGame, Language::German), CommandId::AboutLast});
    for (const PaneCase& row : cases) {
        SCOPED_TRACE(row.name);
        QCursor::setPos(0, 0); // away from the window
        CreateFrame(row.language, {&handlers});
        ShowActive();
        // The idle text is the same Russian string, trailing space included, in the English and
        // German frames. Checking it first proves that the later text came from the pointer.
        ASSERT_EQ(Pane(), "Жду приказа. ");
        if (row.pointer == Pointer::OnMenuItem) {
            SelectMenuItem(row.id);
            EXPECT_EQ(Pane(), row.pane);
            QApplication::activePopupWidget()->close();
        } else {
            QWidget* button = ToolbarButton(row.id);
            ASSERT_NE(button, nullptr);
            QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
            QApplication::sendEvent(button, &enter);
            EXPECT_EQ(Pane(), row.pane);
            Leave(button);
        }
        // Lets events left over from closing the popup or leaving the button run before the pane
        // is read again.
        QCoreApplication::processEvents();
        EXPECT_EQ(Pane(), "Жду приказа. ") << "once no item is under the pointer";
    }
}

TEST_F(LanguageMenuTest, PromptAndTooltipComeFromTheCommandString)
{
    CreateFrame(0);
    const QAction* newGame = Frame->findChild<CFrameToolBar*>()->actions().at(0);
    EXPECT_EQ(newGame->statusTip(), QStringLiteral("Создать новую игру."));
    EXPECT_EQ(newGame->toolTip(), QStringLiteral("Новая игра."));
    const QAction* toolbarToggle =
        FindMenuItem(*Frame->menuBar(), ForLanguage(CommandId::ToggleToolBar, Language::Russian));
    // The doubled backslash is a C++ escape: the prompt contains a single literal backslash
    // between the two words.
    EXPECT_EQ(toolbarToggle->statusTip(), QStringLiteral("Показать\\Убрать панель инструментов."));
}

TEST_F(LanguageMenuTest, ToolbarButtonsTellScreenReadersTheirNames)
{
    struct Row
    {
        const char* name;
        int language;
        // One name per button in toolbar order, without the two separators, hence six.
        std::vector<const char*> names;
        const char* newGameDescription;
    };
    const std::vector<Row> rows = {
        {"Russian",
         0,
         {"Новая игра", "Загрузить игру", "Сохранить игру", "Отменить ход", "Звук и музыка вкл./выкл.",
          "Об игре Zuvaltrin"},
         "Создать новую игру."},
        {"English",
         1,
         {"New game", "Open game", "Save game", "Undo", "Sound and music on/off", "About Zuvaltrin"},
         "Create new game."},
        // Without a German prompt the name describes the button too.
        {"German",
         2,
         {"Neues Spiel", "Spiel laden", "Spiel speichern", "Zug zurücknehmen", "Ton und Musik ein/aus",
          "Über Zuvaltrin"},
         "Neues Spiel"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The frame starts in a language other than the row's, so the names must come from the
        // switch and cannot be left from creation.
        CreateFrame(row.language == 0 ? 1 : 0);
        Options.Language = row.language;
        Frame->SwitchLanguage();
        const CFrameToolBar& toolbar = *Frame->findChild<CFrameToolBar*>();
        QStringList names;
        for (QAction* button : toolbar.actions())
            if (ActionCommandId(button) != 0)
                names.append(
                    QAccessible::queryAccessibleInterface(toolbar.widgetForAction(button))->text(QAccessible::Name));
        EXPECT_EQ(names, Utf8Texts(row.names));
        QAccessibleInterface* newGame =
            QAccessible::queryAccessibleInterface(toolbar.widgetForAction(toolbar.actions().at(0)));
        EXPECT_EQ(newGame->text(QAccessible::Description), QString::fromUtf8(row.newGameDescription));
    }
}

// The box must have been built with a Cancel button; button() returns null otherwise.
QString CancelText(const QDialogButtonBox& box)
{
    return box.button(QDialogButtonBox::Cancel)->text();
}

// A start language and a language to switch to, each with the text its Cancel button must have.
// Rows with the same language twice check that a switch to the current language changes nothing.
struct QtTextCase
{
    const char* name;
    int created;
    const char* createdCancel;
    int switched;
    const char* switchedCancel;
};

// Qt's own buttons speak the menus' language (Qt's Russian, German and
// English texts), at start-up and after a switch; a box already open follows.
TEST_F(LanguageMenuTest, QtStandardButtonsFollowTheLanguage)
{
    const std::vector<QtTextCase> cases = {
        {"Russian stays Russian", 0, "Отмена", 0, "Отмена"},     {"English stays English", 1, "Cancel", 1, "Cancel"},
        {"German stays German", 2, "Abbrechen", 2, "Abbrechen"}, {"English to Russian", 1, "Cancel", 0, "Отмена"},
        {"Russian to English", 0, "Отмена", 1, "Cancel"},        {"Russian to German", 0, "Отмена", 2, "Abbrechen"},
        {"German to English", 2, "Abbrechen", 1, "Cancel"},
    };
    for (const QtTextCase& row : cases) {
        SCOPED_TRACE(row.name);
        CreateFrame(row.created);
        // Stays alive across the switch, so the last check of the row shows that an existing box
        // is retranslated and not only a new one.
        const QDialogButtonBox open(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(CancelText(open), QString::fromUtf8(row.createdCancel));
        Options.Language = row.switched;
        Frame->SwitchLanguage();
        // Qt posts LanguageChange to top-level widgets instead of delivering it at once. Sending
        // just this event type, for any receiver, lets the open box update before its text is
        // read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(CancelText(QDialogButtonBox(QDialogButtonBox::Cancel)), QString::fromUtf8(row.switchedCancel));
        EXPECT_EQ(CancelText(open), QString::fromUtf8(row.switchedCancel));
    }
}

class RecentFilesTest : public FrameFixture
{
protected:
    // App takes the first three recent-file commands, so entries with these ids have a handler and
    // can be enabled and triggered.
    RecentFilesTest()
        : App({CommandId::FirstRecentFile, CommandId::FirstRecentFile + 1, CommandId::FirstRecentFile + 2})
    {
    }

    // Looks the item up anew on each call. Tests should not keep the returned pointer across
    // SetRecentFiles or SwitchLanguage, since the menu's items can change there.
    QAction* Item(int id) { return FindMenuItem(*Frame->menuBar(), id); }

    RecordingTarget App;
};

TEST_F(RecentFilesTest, PlaceholderIsGrayedWhileTheListIsEmpty)
{
    CreateFrame(1, {&App});
    Frame->UpdateCommandUI();
    ASSERT_NE(Item(CommandId::FirstRecentFile), nullptr);
    EXPECT_EQ(Item(CommandId::FirstRecentFile)->text(), QStringLiteral("Ранее созраненные игры"));
    // App handles this id, so a missing handler is not the reason for the gray item; the empty
    // list is.
    EXPECT_FALSE(Item(CommandId::FirstRecentFile)->isEnabled());
}

TEST_F(RecentFilesTest, EntriesTakeThePlaceholdersPlaceInEveryLanguage)
{
    CreateFrame(1, {&App});
    // Set once, before the loop: the entries have to survive the menu being rebuilt for each
    // language.
    Frame->SetRecentFiles(Utf8Texts({"/games/first.zvg", "/games/fish & chips.zvg"}));
    for (int language : {1, 0, 2}) {
        SCOPED_TRACE(language);
        Options.Language = language;
        Frame->SwitchLanguage();
        const std::vector<int> ids = CommandIds(MenuItems(*Frame->menuBar()));
        // Indexes 4 to 6 hold the two files and then Exit of the current language. This shows that
        // the first file took over the placeholder's position and that the second was inserted
        // right after it.
        EXPECT_EQ(std::vector<int>(ids.begin() + 4, ids.begin() + 7),
                  (std::vector<int>{CommandId::FirstRecentFile, CommandId::FirstRecentFile + 1,
                                    ForLanguage(CommandId::Exit, language)}));
        EXPECT_EQ(Item(CommandId::FirstRecentFile)->text(), QStringLiteral("&1 /games/first.zvg"));
        // The single & of the path is doubled so that the menu shows it literally and does not
        // take it as a mnemonic. The mnemonic is the digit in front.
        EXPECT_EQ(Item(CommandId::FirstRecentFile + 1)->text(), QStringLiteral("&2 /games/fish && chips.zvg"));
        // The prompts do not follow the language: the first entry's is Russian and the second's
        // English in the three languages tried.
        EXPECT_EQ(Item(CommandId::FirstRecentFile)->statusTip(), QStringLiteral("Открыть ранее сохраненную игру"));
        EXPECT_EQ(Item(CommandId::FirstRecentFile + 1)->statusTip(), QStringLiteral("Open this document"));
        EXPECT_TRUE(Item(CommandId::FirstRecentFile + 1)->isEnabled());
    }
    Item(CommandId::FirstRecentFile + 1)->trigger();
    // Exactly one command must have arrived, carrying the id of the entry that was triggered.
    EXPECT_EQ(App.Received, std::vector<int>{CommandId::FirstRecentFile + 1});
}

TEST_F(RecentFilesTest, EmptyingTheListBringsThePlaceholderBack)
{
    CreateFrame(1, {&App});
    Frame->SetRecentFiles(Utf8Texts({"/games/a.zvg", "/games/b.zvg"}));
    Frame->SetRecentFiles({});
    Frame->UpdateCommandUI();
    // Back to the twelve items of MenuIds: the two entries are gone and the placeholder fills one
    // place again.
    EXPECT_EQ(CommandIds(MenuItems(*Frame->menuBar())).size(), 12u);
    EXPECT_EQ(Item(CommandId::FirstRecentFile + 1), nullptr);
    EXPECT_FALSE(Item(CommandId::FirstRecentFile)->isEnabled());
}

TEST_F(RecentFilesTest, TheMenuHoldsTenEntriesAtMost)
{
    CreateFrame(1, {&App});
    QStringList paths;
    for (int i = 1; i <= 11; ++i)
        paths.append(QStringLiteral("/games/%1.zvg").arg(i));
    Frame->SetRecentFiles(paths);
    // Eleven paths go in, but only ten get an entry. The twelve items lose the placeholder and
    // gain ten files: 12 - 1 + 10 = 21.
    EXPECT_EQ(CommandIds(MenuItems(*Frame->menuBar())).size(), 21u);
    ASSERT_NE(Item(CommandId::FirstRecentFile + 9), nullptr);
    // The tenth entry has its mnemonic on the 0, because the digit 1 already belongs to the first
    // entry.
    EXPECT_EQ(Item(CommandId::FirstRecentFile + 9)->text(), QStringLiteral("1&0 /games/10.zvg"));
}

} // namespace
