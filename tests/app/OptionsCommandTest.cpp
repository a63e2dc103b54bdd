// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CZuvaltrinApp.h"
#include "dialogs/COptionsSheet.h"
#include "frame/CMainFrame.h"
#include "framework/CCmdUI.h"
#include "framework/CProfile.h"
#include "framework/CMessageHandler.h"
#include "resources/ResourceIds.h"
#include "sound/CAudio.h"
#include "tests/sound/TestAudioFiles.h"
#include "tests/support/Utf8Texts.h"
#include "view/CZuvaltrinView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

// The application with the player's part in the Options sheet in the
// test's hands: `Player` edits the settings and answers OK (true) or not.
class OptionsApp : public CZuvaltrinApp
{
public:
    explicit OptionsApp(CAudio& audio) : CZuvaltrinApp(audio) {}
    using CZuvaltrinApp::OnOptions;
    // Gets the application's own settings by reference, so edits stay in place even when it
    // answers false. Left empty, the real sheet opens and the test has to answer it from a timer.
    std::function<bool(CGameOptions&)> Player;
    int SheetsShown = 0;

    CMainFrame& Frame() { return *MainFrame(); }
    CZuvaltrinView& View() { return MainFrame()->View(); }

protected:
    bool RunOptionsSheet() override
    {
        ++SheetsShown;
        return Player ? Player(Options()) : CZuvaltrinApp::RunOptionsSheet();
    }
};

// The titles of the menu bar's popups.
QStringList MenuTitles(const QMenuBar& menu)
{
    QStringList titles;
    // Entries without a popup are skipped, as they have no title to compare.
    for (const QAction* title : menu.actions())
        if (title->menu())
            titles << title->menu()->title();
    return titles;
}

int PixelsOf(const QImage& surface, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            count += surface.pixel(x, y) == colour;
    return count;
}

class OptionsCommandTest : public testing::Test
{
protected:
    OptionsCommandTest()
    {
        Audio.Open();
        // Every test starts as a first run.
        QFile::remove(CProfile(QStringLiteral("Zuvaltrin2001"), QStringLiteral("Zuvaltrin")).FileName());
        // The path is relative, so this removes the table in the current directory. It has to go
        // before InitInstance, or results of an earlier test could be loaded.
        QFile::remove(QStringLiteral("score.dat"));
        EXPECT_TRUE(App.InitInstance(QString()));
        // Built only now, after InitInstance, which is why the member is an optional.
        Silence.emplace([](const QString&) {});
    }

    // Declared before App, which is constructed with it; the reverse order of destruction also
    // lets App go first.
    CAudio Audio;
    OptionsApp App{Audio};
    // Newer than the frame's message boxes.
    std::optional<CMessageHandler> Silence;
};

TEST_F(OptionsCommandTest, TheCommandOfEveryLanguageOpensTheSheet)
{
    // Answers false so that no settings are applied; the test is about the way from the command to
    // the sheet.
    App.Player = [](CGameOptions&) { return false; };
    for (int id = CommandId::Options; id <= LastOfRange(CommandId::Options); ++id) {
        SCOPED_TRACE(id);
        CCmdUI ui(id);
        App.Router().Update(ui);
        EXPECT_TRUE(ui.Enabled);
        EXPECT_TRUE(App.Router().Dispatch(id));
    }
    // One sheet for each of the three command ids in the range.
    EXPECT_EQ(App.SheetsShown, 3);
}

TEST_F(OptionsCommandTest, TheSheetOpensOverTheBoardViewInTheInterfaceLanguage)
{
    App.Options().Language = Language::Russian;
    QWidget* parent = nullptr;
    QString caption;
    // Queued before OnOptions because the sheet is modal: that call doesn't return until the sheet
    // closes, and the timer fires in the event loop running inside it.
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<COptionsSheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        // Parent and caption are noted while the sheet is open; the checks come after it has
        // closed.
        parent = sheet->parentWidget();
        caption = sheet->windowTitle();
        // Ends the modal loop; without it OnOptions would never return.
        sheet->reject();
    });
    App.OnOptions();
    EXPECT_EQ(parent, &App.View());
    EXPECT_EQ(caption, QStringLiteral("Параметры Zuvaltrin"));
}

TEST_F(OptionsCommandTest, CancelChangesNeitherMenuNorSkinNorTrayIcon)
{
    App.Options().Language = Language::Russian;
    QMenuBar* menu = App.Frame().menuBar();
    QSystemTrayIcon* tray = App.Frame().findChild<QSystemTrayIcon*>();
    // A copy of the picture, which keeps its pixels even if the view draws again. Menu bar and
    // tray icon are kept as pointers instead, since a rebuilt one would show up as another object.
    const QImage surface = App.View().Surface();
    App.Player = [](CGameOptions& options) {
        // The language is really changed before the cancel, so there is something that could
        // wrongly reach the menu.
        options.Language = Language::English;
        return false;
    };
    App.OnOptions();
    EXPECT_EQ(App.Frame().menuBar(), menu);
    EXPECT_EQ(App.Frame().findChild<QSystemTrayIcon*>(), tray);
    EXPECT_EQ(App.View().Surface(), surface);
}

TEST_F(OptionsCommandTest, ChoosingDeutschGivesTheEnglishMenuAndLanguageEnglish)
{
    App.Options().Language = Language::Russian;
    // Puts the menu into Russian first. The check that follows makes sure that the English titles
    // at the end are a change.
    App.Frame().SwitchLanguage();
    ASSERT_EQ(MenuTitles(*App.Frame().menuBar()), Utf8Texts({"&Файл", "&Игра", "&Вид", "&Помощь"}));
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<COptionsSheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(sheet->SetActivePage(2));
        // The enum value serves as the row number, so the order of the list has to follow the
        // enum.
        sheet->Languages().LanguageList()->setCurrentIndex(Language::German);
        sheet->accept();
    });
    App.OnOptions();
    EXPECT_EQ(App.Options().Language, Language::English);
    EXPECT_EQ(MenuTitles(*App.Frame().menuBar()), Utf8Texts({"&File", "&Game", "&View", "&Help"}));
}

TEST_F(OptionsCommandTest, OkReloadsTheSkinAndRepaintsTheBoardEvenWhenItStayed)
{
    // A stale free-cell picture stands for pictures changed since they were loaded.
    const QRgb stale = qRgb(255, 0, 255);
    App.Skin().FreeTile.fill(stale);
    App.View().RepaintAll();
    // Makes sure the stale colour is on the board at all; a count of zero after OK would otherwise
    // prove nothing.
    ASSERT_GT(PixelsOf(App.View().Surface(), stale), 0);

    // Confirms without changing a thing: OK alone has to bring the reload.
    App.Player = [](CGameOptions&) { return true; };
    App.OnOptions();
    EXPECT_EQ(PixelsOf(App.View().Surface(), stale), 0);
    // The picture is checked as well as the board: a repaint without a reload would bring the
    // stale colour back.
    EXPECT_EQ(PixelsOf(App.Skin().FreeTile, stale), 0);
}

TEST_F(OptionsCommandTest, ASkinChangeDrawsTheBoardOnceWithTheNewSkin)
{
    // A skin beside the program whose free cell is one plain colour.
    const QRgb plain = qRgb(12, 200, 34);
    const QString skins = QCoreApplication::applicationDirPath() + QStringLiteral("/Skins");
    // QTemporaryDir creates only its own folder, so the parent must exist. It replaces the XXXXXX
    // with random characters and removes the folder when the test ends.
    ASSERT_TRUE(QDir().mkpath(skins));
    QTemporaryDir folder(skins + QStringLiteral("/plain-XXXXXX"));
    QImage tile(50, 50, QImage::Format_RGB32);
    tile.fill(plain);
    ASSERT_TRUE(tile.save(QDir(folder.path()).filePath(QStringLiteral("FreeTile.bmp")), "BMP"));
    // A skin is named by its folder alone, without the path.
    const QString plainSkin = QDir(folder.path()).dirName();

    struct SkinCase
    {
        const char* name;
        QString skinName;
        bool plainCells;
    };
    // The order matters: the second case needs the skin set by the first, and the third has to get
    // rid of it again.
    const std::vector<SkinCase> cases = {
        {"to the skin", plainSkin, true},
        {"the same skin again", plainSkin, true},
        {"back to the built-in look", QString(), false},
    };
    for (const SkinCase& row : cases) {
        SCOPED_TRACE(row.name);
        App.Player = [&](CGameOptions& options) {
            options.SkinName = row.skinName;
            return true;
        };
        // Created anew for each case, right before the command, so it counts just the drawings of
        // this OK. Exactly one is allowed: none would leave the old look, two would draw the board
        // needlessly.
        QSignalSpy drawn(&App.View(), &CZuvaltrinView::BoardDrawn);
        App.OnOptions();
        EXPECT_EQ(drawn.count(), 1);
        EXPECT_EQ(PixelsOf(App.View().Surface(), plain) > 0, row.plainCells);
    }
}

TEST_F(OptionsCommandTest, OkTakesTheTrayIconAwayAndPutsItBack)
{
    struct TrayCase
    {
        const char* name;
        int before;
        int after;
        bool icon;
    };
    const std::vector<TrayCase> cases = {
        {"switched off", 1, 0, false},
        {"switched on", 0, 1, true},
        {"left on", 1, 1, true},
        {"left off", 0, 0, false},
    };
    for (const TrayCase& row : cases) {
        SCOPED_TRACE(row.name);
        App.Options().IconOnTray = row.before;
        // Brings the real icon in line with the setting, whatever the case before left behind.
        App.Frame().TrayNotify(row.before != 0);
        // The name is a mark on the old icon. A new QSystemTrayIcon has an empty object name, so
        // "left on" can tell a replaced icon from one that stayed.
        if (QSystemTrayIcon* old = App.Frame().findChild<QSystemTrayIcon*>())
            old->setObjectName(QStringLiteral("before the sheet"));
        App.Player = [&](CGameOptions& options) {
            options.IconOnTray = row.after;
            return true;
        };
        App.OnOptions();
        QSystemTrayIcon* tray = App.Frame().findChild<QSystemTrayIcon*>();
        EXPECT_EQ(App.Frame().HasTrayIcon(), row.icon);
        EXPECT_EQ(tray != nullptr, row.icon);
        if (tray) {
            EXPECT_TRUE(tray->objectName().isEmpty()) << "the icon is added anew";
        }
    }
}

// What the music does after the sheet: silent, still the piece that played,
// or the file named in the sheet, opened anew.
enum class Heard { Silence, OldPiece, NewFile };

class OptionsMusicTest : public OptionsCommandTest
{
protected:
    OptionsMusicTest()
    {
        // EXPECT and not ASSERT, because ASSERT returns from the function and can't be used in a
        // constructor.
        EXPECT_TRUE(Audio.IsOpen());
        // The lengths tell the pieces apart: 2 seconds for the old one and 1 for the new.
        EXPECT_TRUE(WriteFile(OldPiece, ToneWave(2000, 330)));
        EXPECT_TRUE(WriteFile(NewFile, ToneWave(1000, 440)));
    }

    static Heard Listen()
    {
        if (!Mix_PlayingMusic())
            return Heard::Silence;
        // A null pointer asks for the music now playing, and the answer is in seconds. The limit
        // of 1.5 lies halfway between the two files.
        return Mix_MusicDuration(nullptr) > 1.5 ? Heard::OldPiece : Heard::NewFile;
    }

    // The old piece playing or not, music set `before` and muting as given;
    // the sheet switches music to `after` and names the new file.
    void ConfirmWith(bool playing, int before, int after, int mute)
    {
        CGameOptions& options = App.Options();
        CBackgroundMusic& music = App.Music();
        music.CloseMusic();
        // Music is on and unmuted while the old piece is started; the switches of the case follow
        // afterwards. That allows a start such as "switched off while muted", where a piece is
        // playing although Mute is set.
        options.OnMusic = 1;
        options.Mute = 0;
        options.BackgroundMusic = OldPiece;
        if (playing) {
            ASSERT_TRUE(music.OpenMusic(OldPiece) && music.PlayMusic());
        }
        options.OnMusic = before;
        options.Mute = mute;
        App.Player = [this, after](CGameOptions& edited) {
            edited.OnMusic = after;
            edited.BackgroundMusic = NewFile;
            return true;
        };
        App.OnOptions();
    }

    // Must stay above the two paths, whose initialisers call it.
    QTemporaryDir Folder;
    const QString OldPiece = Folder.filePath(QStringLiteral("old.wav"));
    const QString NewFile = Folder.filePath(QStringLiteral("new.wav"));
};

TEST_F(OptionsMusicTest, MusicStartsOrStopsOnlyWhenItsSwitchChangedUnmuted)
{
    struct MusicCase
    {
        const char* name;
        bool playing;
        int before;
        int after;
        int mute;
        Heard heard;
    };
    // An effect needs both a changed switch and no muting: 0 to 1 with mute 0 starts the new file,
    // while the same change with mute 1 leaves silence.
    const std::vector<MusicCase> cases = {
        {"switched on: started with the new file", false, 0, 1, 0, Heard::NewFile},
        {"switched off: closed", true, 1, 0, 0, Heard::Silence},
        {"left on: untouched, the old piece goes on", true, 1, 1, 0, Heard::OldPiece},
        {"left off: untouched", false, 0, 0, 0, Heard::Silence},
        {"switched on while muted: untouched", false, 0, 1, 1, Heard::Silence},
        {"switched off while muted: untouched", true, 1, 0, 1, Heard::OldPiece},
    };
    for (const MusicCase& row : cases) {
        SCOPED_TRACE(row.name);
        ConfirmWith(row.playing, row.before, row.after, row.mute);
        EXPECT_EQ(Listen(), row.heard);
        // Listen asks the mixer, this asks the application's own player; the two have to agree.
        EXPECT_EQ(App.Music().MusicPlaying(), row.heard != Heard::Silence);
    }
}

TEST_F(OptionsMusicTest, ANewMusicFileTakesEffectAtTheNextOpen)
{
    // The switch stays at 1, so the old piece plays on although the settings already name the new
    // file. Restart then opens the file named there.
    ConfirmWith(true, 1, 1, 0);
    ASSERT_EQ(Listen(), Heard::OldPiece);
    App.Music().Restart();
    EXPECT_EQ(Listen(), Heard::NewFile);
}

} // namespace
