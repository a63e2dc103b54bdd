// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CRecentFileList.h"
#include "app/CZuvaltrinApp.h"
#include "dialogs/CHelpDialog.h"
#include "frame/CMainFrame.h"
#include "framework/CClock.h"
#include "framework/CCmdUI.h"
#include "framework/CDocumentPrompts.h"
#include "framework/CProfile.h"
#include "framework/DialogLayout.h"
#include "framework/CMessageHandler.h"
#include "framework/InterfaceLanguage.h"
#include "resources/ResourceIds.h"
#include "sound/CAudio.h"
#include "tests/support/FakeDocumentPrompts.h"
#include "view/CZuvaltrinView.h"
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using ESaveChoice = CDocumentPrompts::ESaveChoice;

// The audio an application plays on, made before it; never opened, so silent.
struct SilentAudio
{
    CAudio Unopened;
};

// The application with the player's answers and the messages in the test's
// hands, and with what was loaded when the frame was created on record.
class TestApp : private SilentAudio, public CZuvaltrinApp
{
public:
    // Bases are built in the order they are listed, so Unopened exists when CZuvaltrinApp receives
    // it; as a member of TestApp it would be built too late. Discard is the starting answer, so a
    // modified game holds nothing up unless a test chooses otherwise.
    TestApp() : CZuvaltrinApp(Unopened) { Answers.Choice = ESaveChoice::Discard; }

    FakePrompts Answers;
    QStringList Messages;
    // Stays at -1 if the frame is not created, which can't be mistaken for the language 0 that a
    // test stores.
    int LanguageAtFrame = -1;
    QStringList RecentAtFrame;

protected:
    std::unique_ptr<CMainFrame> CreateMainFrame() override
    {
        // Both values are copied before the base class builds the frame, so they show what was
        // loaded by then and not what the frame's creation may add.
        LanguageAtFrame = Options().Language;
        RecentAtFrame = RecentFiles()->Files();
        // Has to come before the recorder is installed, since the handler set last is the one that
        // receives the messages.
        std::unique_ptr<CMainFrame> frame = CZuvaltrinApp::CreateMainFrame();
        // Replaces the frame's message box.
        MessageRecorder.emplace([this](const QString& text) { Messages << text; });
        return frame;
    }
    // Questions about saving and opening are answered from Answers, so no dialog waits for a user.
    CDocumentPrompts& Prompts() override { return Answers; }

private:
    // Optional because it can't be made before the frame. Declared last, it is destroyed first,
    // while the Messages it writes to still exist.
    std::optional<CMessageHandler> MessageRecorder;
};

// Records which application handler a command reached.
class HandlerLog : public TestApp
{
public:
    // Names in the order of the calls, so a command that reached two handlers or the same one
    // twice would show.
    std::vector<std::string> Calls;

protected:
    // These overrides don't call the base class, so a dispatched command neither opens a dialog
    // nor changes the game.
    void OnFileNew() override { Calls.push_back("New"); }
    void OnFileOpen() override { Calls.push_back("Open"); }
    void OnOpenRecentFile(int index) override { Calls.push_back("Recent " + std::to_string(index)); }
    void OnAbout() override { Calls.push_back("About"); }
    bool RunOptionsSheet() override
    {
        // The modal sheet would block the test, so the call is noted and false is returned at
        // once.
        Calls.push_back("Options");
        return false;
    }
    void OnBestPlayers() override { Calls.push_back("Best players"); }
};

const QString kRecentSection = QStringLiteral("Recent File List");

// Goes through rows and columns from 1 to kBoardSize, because the board's cells count from 1; each
// IsBall result adds 0 or 1.
int BallCount(const CZuvaltrinDoc& document)
{
    int balls = 0;
    for (int row = 1; row <= kBoardSize; ++row)
        for (int col = 1; col <= kBoardSize; ++col)
            balls += IsBall(document.Cell(row, col));
    return balls;
}

// Asks through the same update pass that menu entries use. Nothing is dispatched, so the command
// doesn't run.
bool Enabled(const CZuvaltrinApp& app, int id)
{
    CCmdUI ui(id);
    app.Router().Update(ui);
    return ui.Enabled;
}

class AppTest : public testing::Test
{
protected:
    AppTest()
    {
        // Every test starts as a first run.
        QFile::remove(CProfile(QStringLiteral("Zuvaltrin2001"), QStringLiteral("Zuvaltrin")).FileName());
        QFile::remove(QStringLiteral("score.dat"));
    }

    // A saved game with `score` whose field is empty, so it opens with fresh
    // balls and keeps its score.
    QString WriteSavedGame(const QString& name, int score)
    {
        // The score is set directly on a document of its own and written with the ordinary save,
        // so the file has the format the application reads.
        const QString path = QDir(Folder.path()).filePath(name);
        CZuvaltrinDoc document(CClock::System());
        document.Score = score;
        // Fills the three Next entries with {1, 1, 0}, {1, 2, 1} and {1, 3, 2}, so no two are
        // alike.
        for (int slot = 0; slot < 3; ++slot)
            document.Next[slot] = {1, slot + 1, slot};
        // EXPECT and not ASSERT, because an ASSERT can't be used in a function that returns a
        // value.
        EXPECT_TRUE(document.OnSaveDocument(path));
        return path;
    }

    static void WriteProfile(const QString& section, const QString& entry, const QVariant& value)
    {
        CProfile profile(QStringLiteral("Zuvaltrin2001"), QStringLiteral("Zuvaltrin"));
        // An int goes through the integer writer; a value of another type is stored as its string
        // form.
        if (value.typeId() == QMetaType::Int)
            profile.WriteProfileInt(section, entry, value.toInt());
        else
            profile.WriteProfileString(section, entry, value.toString());
    }

    QTemporaryDir Folder;
};

TEST_F(AppTest, SettingsAndRecentFilesAreLoadedBeforeTheFrameIsCreated)
{
    // Both entries must be on disk before InitInstance, which is where the application reads them.
    WriteProfile(QStringLiteral("Setup"), QStringLiteral("Language"), 0);
    WriteProfile(kRecentSection, QStringLiteral("File1"), QStringLiteral("/games/earlier.zvg"));
    TestApp app;
    ASSERT_TRUE(app.InitInstance(QString()));
    EXPECT_EQ(app.LanguageAtFrame, 0);
    EXPECT_EQ(app.RecentAtFrame, QStringList{QStringLiteral("/games/earlier.zvg")});
}

TEST_F(AppTest, WithoutAPathANewNeverSavedGameStarts)
{
    TestApp app;
    ASSERT_TRUE(app.InitInstance(QString()));
    EXPECT_EQ(app.Document().GetTitle(), QStringLiteral("Zuvaltrin game"));
    EXPECT_TRUE(app.Document().GetPathName().isEmpty());
    // A new game puts five balls on the board.
    EXPECT_EQ(BallCount(app.Document()), 5);
    EXPECT_TRUE(app.MainFrame()->isVisible());
    EXPECT_TRUE(app.MainFrame()->windowTitle().contains(QLatin1String("Zuvaltrin game")));
}

TEST_F(AppTest, APathOnTheCommandLineOpensThatGame)
{
    const QString path = WriteSavedGame(QStringLiteral("evening.zvg"), 77);
    TestApp app;
    ASSERT_TRUE(app.InitInstance(path));
    EXPECT_EQ(app.Document().Score, 77);
    EXPECT_EQ(app.Document().GetTitle(), QStringLiteral("evening.zvg"));
    // Opening from the command line also enters the game in the recent list.
    EXPECT_EQ(app.RecentFiles()->Files(), QStringList{path});
    EXPECT_TRUE(app.MainFrame()->isVisible());
}

TEST_F(AppTest, AnUnreadablePathEndsTheStartButTheSettingsAreSaved)
{
    {
        // The inner scope ends the application before the settings are read back, so what it
        // writes on its way out is included.
        TestApp app;
        EXPECT_FALSE(app.InitInstance(QDir(Folder.path()).filePath(QStringLiteral("missing.zvg"))));
        EXPECT_EQ(app.Messages.size(), 1);
        // The frame exists even though the start failed; it has just not been shown.
        EXPECT_FALSE(app.MainFrame()->isVisible());
    }
    QSettings written(CProfile(QStringLiteral("Zuvaltrin2001"), QStringLiteral("Zuvaltrin")).FileName(),
                      QSettings::IniFormat);
    written.beginGroup(QStringLiteral("Setup"));
    // childKeys counts the entries directly in Setup, so a setting added to that section or
    // removed from it changes this number.
    EXPECT_EQ(written.childKeys().size(), 18);
    EXPECT_TRUE(QFile::exists(QStringLiteral("score.dat")));
}

// What a killed write leaves: a temporary file of ours, last changed
// `ageMinutes` ago.
QString LeaveTemporary(const QString& folder, const QString& beside, int ageMinutes)
{
    // The folder may not exist yet, as with the recent game's folder in the test below.
    QDir().mkpath(folder);
    // The name is a dot, the name of the file being written, and a suffix: for score.dat it gives
    // .score.dat.zvtmp-Ab12Cd.
    const QString path = QDir(folder).filePath(QStringLiteral(".%1.zvtmp-Ab12Cd").arg(beside));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The first entry is the access time and the second the modification time. An age of 90
    // minutes puts both 5400 seconds before now.
    const struct timespec times[2] = {{std::time(nullptr) - ageMinutes * 60, 0},
                                      {std::time(nullptr) - ageMinutes * 60, 0}};
    EXPECT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    return path;
}

TEST_F(AppTest, AStartRemovesStaleTemporariesBesideTheSettingsTheTableAndTheGames)
{
    const QString profile = CProfile(QStringLiteral("Zuvaltrin2001"), QStringLiteral("Zuvaltrin")).FileName();
    const QString recentFolder = QDir(Folder.path()).filePath(QStringLiteral("recent"));
    // The listed game itself is never written. Its entry in the list is enough for the start to
    // look in that folder.
    WriteProfile(kRecentSection, QStringLiteral("File1"), QDir(recentFolder).filePath(QStringLiteral("earlier.zvg")));
    const QString opened = WriteSavedGame(QStringLiteral("evening.zvg"), 7);
    // One leftover for each place the start has to clean: beside the settings, the score table, a
    // recent game and the game being opened.
    const QStringList stale = {
        LeaveTemporary(QFileInfo(profile).absolutePath(), QStringLiteral("Zuvaltrin.ini"), 90),
        LeaveTemporary(QDir::currentPath(), QStringLiteral("score.dat"), 90),
        LeaveTemporary(recentFolder, QStringLiteral("earlier.zvg"), 90),
        LeaveTemporary(Folder.path(), QStringLiteral("evening.zvg"), 90),
    };
    // Shares its folder with a removed one but is five minutes old, so it may belong to a write
    // still going on and has to stay.
    const QString fresh = LeaveTemporary(Folder.path(), QStringLiteral("other.zvg"), 5);
    TestApp app;
    ASSERT_TRUE(app.InitInstance(opened));
    for (const QString& path : stale)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFile::exists(fresh));
}

// A group of identifiers that must reach one handler, named as HandlerLog records it.
struct RouteCase
{
    const char* name;
    std::vector<int> ids;
    std::string handler;
};

TEST_F(AppTest, EachApplicationCommandReachesItsHandlerFromAllItsIdentifiers)
{
    HandlerLog app;
    ASSERT_TRUE(app.InitInstance(QString()));
    std::vector<RouteCase> cases = {
        {"New in three languages and Ctrl+N", {32800, 32801, 32802, 57600}, "New"},
        {"Open in three languages and Ctrl+O", {32810, 32811, 32812, 57601}, "Open"},
        {"About, the German menu sharing the English id", {32900, 32901}, "About"},
        {"Options in three languages", {32860, 32861, 32862}, "Options"},
        {"Best players in three languages", {32870, 32871, 32872}, "Best players"},
    };
    // The ten recent entries have consecutive identifiers, and the handler gets the distance from
    // the first: 57619 gives "Recent 3".
    for (int index = 0; index < 10; ++index)
        cases.push_back({"a recent game", {57616 + index}, "Recent " + std::to_string(index)});
    for (const RouteCase& row : cases) {
        for (const int id : row.ids) {
            SCOPED_TRACE(std::string(row.name) + ", id " + std::to_string(id));
            app.Calls.clear();
            // The recent list is empty here, so its entries aren't enabled, yet they are
            // dispatched. Dispatch finds the handler without asking whether the command is
            // enabled.
            EXPECT_TRUE(app.Router().Dispatch(id));
            // Comparing the whole list also fails when a second handler was called.
            EXPECT_EQ(app.Calls, std::vector<std::string>{row.handler});
        }
    }
}

TEST_F(AppTest, SoundToggleInvertsMuteAndShowsItsState)
{
    TestApp app;
    ASSERT_TRUE(app.InitInstance(QString()));
    for (const int id : {32775, 32776, 32777}) {
        SCOPED_TRACE(id);
        // The round before left Mute at 1, so it is put back for the next identifier.
        app.Options().Mute = 0;
        CCmdUI ui(id);
        app.Router().Update(ui);
        // The check mark means that sound is on, the opposite of Mute: 0 shows 1, and after the
        // toggle 1 shows 0.
        EXPECT_EQ(ui.Check, 1);
        ASSERT_TRUE(app.Router().Dispatch(id));
        EXPECT_EQ(app.Options().Mute, 1);
        app.Router().Update(ui);
        EXPECT_EQ(ui.Check, 0);
    }
}

struct EnableCase
{
    const char* name;
    int id;
    bool enabled;
};

TEST_F(AppTest, CommandsWithoutAHandlerAreDisabled)
{
    TestApp app;
    ASSERT_TRUE(app.InitInstance(QString()));
    // The rows cover handlers in the application, the document, the frame and the view, so a
    // command counts as enabled wherever along the route it is handled. The last three have no
    // handler or nothing to act on.
    const std::vector<EnableCase> cases = {
        {"New", 32801, true},
        {"Open", 32812, true},
        {"Save, the document's", 32820, true},
        {"Ctrl+S", 57603, true},
        {"Save as", 32832, true},
        {"Exit, the frame's", 32841, true},
        {"Undo, the view's", 32850, true},
        {"Ctrl+Z", 32773, true},
        {"Sound toggle", 32776, true},
        {"Toolbar toggle", 32880, true},
        {"Status bar toggle", 32892, true},
        {"About", 32901, true},
        {"Options", 32860, true},
        {"Best players", 32872, true},
        {"Help", 57670, false},
        {"the recent-game placeholder of an empty list", 57616, false},
        {"an identifier no one knows", 40000, false},
    };
    for (const EnableCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Enabled(app, row.id), row.enabled);
    }
}

TEST_F(AppTest, RecentGameEntriesAreEnabledAsFarAsTheListReaches)
{
    TestApp app;
    ASSERT_TRUE(app.InitInstance(QString()));
    // Saving under a name puts the game in the recent list. With one entry the first identifier is
    // enabled and the second isn't.
    ASSERT_TRUE(app.Document().OnSaveDocument(QDir(Folder.path()).filePath(QStringLiteral("one.zvg"))));
    EXPECT_TRUE(Enabled(app, 57616));
    EXPECT_FALSE(Enabled(app, 57617));
}

struct NewCase
{
    const char* name;
    ESaveChoice choice;
    bool replaced;
};

TEST_F(AppTest, NewAsksAboutAModifiedGameFirst)
{
    const std::vector<NewCase> cases = {
        {"discard", ESaveChoice::Discard, true},
        {"cancel", ESaveChoice::Cancel, false},
    };
    for (const NewCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A new application for each row, so the count of questions starts from zero.
        TestApp app;
        ASSERT_TRUE(app.InitInstance(QString()));
        app.Document().Score = 55;
        // The flag is what brings up the question; setting Score directly is just a way to
        // recognise the old game later.
        app.Document().SetModifiedFlag();
        app.Answers.Choice = row.choice;
        app.Router().Dispatch(32800);
        EXPECT_EQ(app.Answers.SaveQuestions(), 1);
        // After Cancel the old 55 is still there and the game is still modified. After Discard a
        // new game has replaced it, with score 0 and nothing to save.
        EXPECT_EQ(app.Document().Score, row.replaced ? 0 : 55);
        EXPECT_EQ(app.Document().IsModified(), !row.replaced);
    }
}

TEST_F(AppTest, OpenReadsTheChosenGameAndListsIt)
{
    const QString path = WriteSavedGame(QStringLiteral("chosen.zvg"), 31);
    TestApp app;
    ASSERT_TRUE(app.InitInstance(QString()));
    // Stands for the file the player picks in the open dialog.
    app.Answers.OpenPath = path;
    app.Router().Dispatch(32811);
    EXPECT_EQ(app.Document().Score, 31);
    EXPECT_EQ(app.Document().GetTitle(), QStringLiteral("chosen.zvg"));
    EXPECT_TRUE(app.MainFrame()->windowTitle().contains(QLatin1String("chosen.zvg")));
    EXPECT_EQ(app.RecentFiles()->Files(), QStringList{path});
}

TEST_F(AppTest, ARecentGameThatFailsToOpenLeavesTheList)
{
    const QString good = WriteSavedGame(QStringLiteral("good.zvg"), 12);
    const QString gone = QDir(Folder.path()).filePath(QStringLiteral("gone.zvg"));
    // The missing game goes first, so that the first menu entry is the one that fails.
    WriteProfile(kRecentSection, QStringLiteral("File1"), gone);
    WriteProfile(kRecentSection, QStringLiteral("File2"), good);
    TestApp app;
    ASSERT_TRUE(app.InitInstance(QString()));
    ASSERT_EQ(app.RecentFiles()->Files(), (QStringList{gone, good}));

    // The failed open is reported once and its entry removed, while the game in the window keeps
    // its score of 0.
    app.Router().Dispatch(57616);
    EXPECT_EQ(app.Messages.size(), 1);
    EXPECT_EQ(app.RecentFiles()->Files(), QStringList{good});
    EXPECT_EQ(app.Document().Score, 0);

    // The same identifier now means another game: with the missing one gone, the good one has
    // moved up from the second place to the first.
    app.Router().Dispatch(57616);
    EXPECT_EQ(app.Document().Score, 12);
    EXPECT_EQ(app.RecentFiles()->Files(), QStringList{good});
}

struct MissingRecentCase
{
    const char* name;
    ESaveChoice choice;
    bool reported;
};

TEST_F(AppTest, AMissingRecentGameOverAModifiedOneAsksOnceAndKeepsTheGameModified)
{
    // Cancelling opens nothing, so the entry stays; after Discard the read
    // fails and the entry goes, but the game in the window is still unsaved.
    const std::vector<MissingRecentCase> cases = {
        {"cancel", ESaveChoice::Cancel, false},
        {"discard", ESaveChoice::Discard, true},
    };
    const QString gone = QDir(Folder.path()).filePath(QStringLiteral("gone.zvg"));
    for (const MissingRecentCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Written again for each row, so that the list holds the missing game whatever the
        // application of the row before did to it.
        WriteProfile(kRecentSection, QStringLiteral("File1"), gone);
        TestApp app;
        ASSERT_TRUE(app.InitInstance(QString()));
        app.Document().SetModifiedFlag();
        app.Answers.Choice = row.choice;
        app.Router().Dispatch(57616);
        // One question in both rows: the failed open after Discard must not ask a second time.
        EXPECT_EQ(app.Answers.SaveQuestions(), 1);
        EXPECT_EQ(app.Messages.size(), row.reported ? 1 : 0);
        EXPECT_EQ(app.RecentFiles()->Files(), row.reported ? QStringList() : QStringList{gone});
        // Discard gives permission to replace the game, but nothing replaced it, so its changes
        // still have to be asked about later.
        EXPECT_TRUE(app.Document().IsModified());
    }
}

TEST_F(AppTest, DroppedAndHandedOverGamesOpenAsOpenDoes)
{
    const QString dropped = WriteSavedGame(QStringLiteral("dropped.zvg"), 21);
    const QString handed = WriteSavedGame(QStringLiteral("handed.zvg"), 22);
    TestApp app;
    ASSERT_TRUE(app.InitInstance(QString()));
    // Emits the frame's signal directly, which tests the application's side of a drop without a
    // real drag.
    emit app.MainFrame()->FilesDropped({dropped});
    EXPECT_EQ(app.Document().Score, 21);
    // Hidden first, so the visibility check below shows that a handed-over game brings the window
    // back.
    app.MainFrame()->hide();
    app.OnShellOpen(handed);
    EXPECT_EQ(app.Document().Score, 22);
    EXPECT_TRUE(app.MainFrame()->isVisible());
    // The newest game comes first in the list.
    EXPECT_EQ(app.RecentFiles()->Files(), (QStringList{handed, dropped}));
}

TEST_F(AppTest, AboutShowsTheVersionAndClosesWithOk)
{
    TestApp app;
    ASSERT_TRUE(app.InitInstance(QString()));
    QStringList texts;
    // Dispatch doesn't return while the modal dialog is open. The timer is set beforehand and
    // fires inside the dialog's own event loop, where it can read the labels and press the button.
    QTimer::singleShot(0, [&texts] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Without a dialog the list stays empty and the check at the end fails.
        if (!dialog)
            return;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            texts << label->text();
        // Identifier 1 is the OK button. The click ends the dialog and lets Dispatch return.
        qobject_cast<QPushButton*>(GetDlgItem(*dialog, 1))->click();
    });
    app.Router().Dispatch(32901);
    EXPECT_TRUE(texts.contains(QStringLiteral("Zuvaltrin 2001 версия 1.02")));
}

// The help window that F1 brought up over `parent`, read and closed once it
// is there.
void CloseHelpWhenShown(QWidget* parent, QString* heading)
{
    // Must be called before the key press that opens the help, because that call returns only
    // after the help is closed. The heading has to live until then, as it is written through the
    // pointer.
    QTimer::singleShot(0, [parent, heading] {
        auto* help = qobject_cast<CHelpDialog*>(QApplication::activeModalWidget());
        if (!help)
            return;
        // The parent shows which window the help belongs to: the frame or the Options sheet.
        EXPECT_EQ(help->parentWidget(), parent);
        *heading = help->Text()->toPlainText().section(QLatin1Char('\n'), 0, 0);
        // Ends the help's event loop, so that the key press in the caller can return.
        help->accept();
    });
}

// F1 opens the help in the interface language: on the board and over the
// Options sheet.
TEST_F(AppTest, F1OpensTheHelpFromTheBoardAndFromTheOptionsSheet)
{
    // Language 0 gives the Russian help, which is what the expected heading relies on.
    WriteProfile(QStringLiteral("Setup"), QStringLiteral("Language"), 0);
    TestApp app;
    ASSERT_TRUE(app.InitInstance(QString()));
    QString fromBoard;
    CloseHelpWhenShown(app.MainFrame(), &fromBoard);
    QTest::keyClick(&app.MainFrame()->View(), Qt::Key_F1);
    EXPECT_EQ(fromBoard, QStringLiteral("Как играть"));

    QString fromSheet;
    QWidget* sheet = nullptr;
    // Two modal loops are nested here. This timer fires in the sheet's loop and sets up the second
    // one. The key press then opens the help, the second timer reads and closes it, the key press
    // returns, and the sheet is rejected, which ends Dispatch below.
    QTimer::singleShot(0, [&] {
        sheet = QApplication::activeModalWidget();
        CloseHelpWhenShown(sheet, &fromSheet);
        QTest::keyClick(sheet, Qt::Key_F1);
        qobject_cast<QDialog*>(sheet)->reject();
    });
    app.Router().Dispatch(32860);
    // Stays null if no modal window was open when the timer fired.
    EXPECT_NE(sheet, nullptr);
    EXPECT_EQ(fromSheet, QStringLiteral("Как играть"));
    // The interface language is shared by the whole process and outlives this application, so it
    // is set to English for the tests that follow.
    SetInterfaceLanguage(Language::English);
}

} // namespace
