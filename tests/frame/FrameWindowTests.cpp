// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/frame/FrameFixture.h"
#include "tests/support/Utf8Texts.h"

#include "frame/CFrameStatusBar.h"
#include "frame/CFrameToolBar.h"
#include "framework/CDocumentPrompts.h"
#include "framework/CMessageHandler.h"
#include "resources/ResourceIds.h"
#include "sound/CAudio.h"
#include "sound/CBackgroundMusic.h"
#include "tests/sound/TestAudioFiles.h"
#include "view/CZuvaltrinView.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <QWindow>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A test sets the options, creates the frame, adjusts its desktop switches and then shows it.
// After that it moves the fake clock or sends input, and reads the outcome from the frame, the
// view, the document or the sound objects.
class FrameWindowTest : public FrameFixture
{
protected:
    // Deferred steps (hiding to the tray) have run.
    static void Settle() { QCoreApplication::processEvents(); }

    // An open device, the boss key on and the music on, not muted, playing
    // a tune of our own from `folder`.
    void UseTune(const QTemporaryDir& folder)
    {
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to end the test as well.
        Audio.Open();
        ASSERT_TRUE(Audio.IsOpen());
        const QString tune = folder.filePath(QStringLiteral("tune.wav"));
        ASSERT_TRUE(WriteFile(tune, ToneWave(3000, 330)));
        Options.BossKey = 1;
        Options.OnMusic = 1;
        Options.Mute = 0;
        // Only the path is kept, so the caller's folder must exist as long as the tune may be
        // started.
        Options.BackgroundMusic = tune;
    }

    // A game of 100 banked seconds, its current stretch 60 seconds long.
    void PlayAMinute()
    {
        // PlayTime holds the banked seconds and StartTime the moment the current stretch began, so
        // the play clock now stands at 100 + 60 = 160.
        Document.PlayTime = 100;
        Document.StartTime = Clock.Seconds;
        Clock.Seconds += 60;
    }
};

TEST_F(FrameWindowTest, WindowHasTheFixedSizeAndTheDocumentsCaption)
{
    // Named before the frame exists, so the first caption has to be taken from the document as it
    // is. The later SetPathName checks that an open frame follows a change, and that only the file
    // name is shown, without its folder.
    Document.SetDocumentName(QStringLiteral("Zuvaltrin game"));
    CreateFrame(1);
    EXPECT_EQ(Frame->minimumSize(), QSize(700, 650));
    EXPECT_EQ(Frame->maximumSize(), QSize(700, 650));
    EXPECT_EQ(Frame->windowTitle(), QStringLiteral("Zuvaltrin game - Zuvaltrin"));
    Document.SetPathName(QStringLiteral("/games/saved.zvg"));
    EXPECT_EQ(Frame->windowTitle(), QStringLiteral("saved.zvg - Zuvaltrin"));
}

// The frame's caption and message boxes end with it: the document and the
// framework's messages, which outlive it, reach no window that is gone.
TEST_F(FrameWindowTest, NewsAfterTheFrameIsGoneReachesNoWindow)
{
    CreateFrame(1);
    Frame.reset();
    // The document lives on in the fixture; this change of name must not call into the destroyed
    // frame.
    Document.SetPathName(QStringLiteral("/games/later.zvg"));
    EXPECT_EQ(CMessageHandler::Newest(), nullptr);
}

TEST_F(FrameWindowTest, TheBoardHasTheKeyboardFromTheStart)
{
    CreateFrame(1);
    ShowActive();
    EXPECT_EQ(QApplication::focusWidget(), &Frame->View());
    // Arrow keys stay on the board instead of walking the focus away.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), &Frame->View());
}

TEST_F(FrameWindowTest, TheOuterWindowFrameIncludedIs700By650)
{
    CreateFrame(1);
    ShowActive();
    // The margins come from the native window, which is there only once the frame has been shown.
    const QMargins frame = Frame->windowHandle()->frameMargins();
    ASSERT_FALSE(frame.isNull()) << "the test platform draws a frame";
    EXPECT_EQ(Frame->frameGeometry().size(), QSize(700, 650));
    // The window gives up the room its frame takes: a border of 1 on each side would leave 698 by
    // 648 inside.
    EXPECT_EQ(Frame->size(), QSize(700, 650).shrunkBy(frame));
    EXPECT_EQ(Frame->minimumSize(), Frame->size());
    EXPECT_EQ(Frame->maximumSize(), Frame->size());
}

// The field roomy marks the rows where the full layout fits into 700 by 650 together with the
// frame and the bars.
struct FrameMarginsCase
{
    const char* name;
    QMargins frame;
    bool toolBar;
    bool roomy;
};

// 700 x 650 with the frame, unless the frame and the bars would leave the
// board less than its full layout: then the window grows, just enough.
TEST_F(FrameWindowTest, TheViewKeepsItsFullLayoutWhateverTheFrameTakes)
{
    // QMargins takes left, top, right and bottom, so the twm row has 23 at the top and 1 on the
    // other sides.
    const std::vector<FrameMarginsCase> cases = {
        {"no window manager", QMargins(), true, true},
        {"a thin border", QMargins(1, 1, 1, 1), true, true},
        {"twm's title bar and border", QMargins(1, 23, 1, 1), true, false},
        {"a thick frame", QMargins(20, 60, 20, 20), true, false},
        {"a thick frame, toolbar hidden", QMargins(20, 60, 20, 20), false, false},
    };
    const QSize full = CZuvaltrinView::kFullLayout;
    for (const FrameMarginsCase& row : cases) {
        SCOPED_TRACE(row.name);
        CreateFrame(1);
        // Set before the window is shown, so its size on the screen has to allow for these
        // margins.
        Frame->FrameMargins = row.frame;
        if (!row.toolBar)
            Frame->findChild<QToolBar*>()->hide();
        ShowActive();
        const QSize view = Frame->View().size();
        EXPECT_GE(view.width(), full.width());
        EXPECT_GE(view.height(), full.height());
        // Adds the frame to the inner size: 698 by 648 inside a border of 1 makes 700 by 650.
        const QSize outer = Frame->size().grownBy(row.frame);
        if (row.roomy) {
            EXPECT_EQ(outer, QSize(700, 650));
        } else {
            // The thick frame takes 60 + 20 = 80 of the height, and 650 would leave 570 for the
            // menu, the bars and the board. The window must grow until the view has its full
            // height, and no further.
            EXPECT_EQ(view.height(), full.height()) << "just enough";
            EXPECT_GT(outer.height(), 650);
        }
        EXPECT_EQ(Frame->minimumSize(), Frame->maximumSize()) << "still one fixed size";
    }
}

TEST_F(FrameWindowTest, TheToolBarDocksAtAnyEdgeNeverFloatsAndLeavesTheViewItsFullLayout)
{
    const QSize full = CZuvaltrinView::kFullLayout;
    CreateFrame(1);
    ShowActive();
    auto* toolBar = Frame->findChild<CFrameToolBar*>();
    EXPECT_FALSE(toolBar->isFloatable());
    for (const Qt::ToolBarArea area :
         {Qt::LeftToolBarArea, Qt::BottomToolBarArea, Qt::RightToolBarArea, Qt::TopToolBarArea}) {
        SCOPED_TRACE(area);
        // Adding a toolbar the window already has moves it to the new area, so one toolbar goes
        // through the four edges in turn.
        Frame->addToolBar(area, toolBar);
        // The layout follows the move through events, so they must run before the sizes are read.
        Settle();
        EXPECT_EQ(Frame->toolBarArea(toolBar), area);
        EXPECT_FALSE(toolBar->isFloating());
        EXPECT_GE(Frame->View().width(), full.width());
        EXPECT_GE(Frame->View().height(), full.height());
        EXPECT_EQ(Frame->minimumSize(), Frame->maximumSize()) << "still one fixed size";
    }
}

// WCAG's relative luminance of an sRGB colour.
double Luminance(QRgb colour)
{
    // Turns a channel of 0 to 255 into linear light. The dark grey 40 gives c = 0.157, above the
    // limit, and so about 0.021.
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white 1.
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

// Under a dark desktop theme each button's picture, by the darker half of
// its pixels, stands out from the tool bar as drawn by at least 3:1.
TEST_F(FrameWindowTest, UnderADarkThemeTheToolBarsPicturesStayLegible)
{
    // The palette belongs to the whole application, so the old one is kept and put back for the
    // tests that follow.
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(QPalette(QColor(40, 40, 40)));
    CreateFrame(1);
    ShowActive();
    auto* toolBar = Frame->findChild<CFrameToolBar*>();
    const QImage bar = toolBar->grab().toImage();
    // One pixel near the right end at half height stands for the bar's background, measured as
    // drawn and not taken from the palette.
    const double ground = Luminance(bar.pixel(bar.width() - 3, bar.height() / 2));
    std::vector<std::string> faint;
    for (QAction* action : toolBar->actions()) {
        if (action->icon().isNull())
            continue;
        const QImage icon = action->icon().pixmap(toolBar->iconSize()).toImage();
        std::vector<double> shades;
        // Pixels that are half transparent or more are left out, as they show mostly the bar
        // behind them.
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (qAlpha(icon.pixel(x, y)) > 128)
                    shades.push_back(Luminance(icon.pixel(x, y)));
        // A picture without a solid pixel has no shade to judge, and the index below would have no
        // element to reach.
        if (shades.empty())
            continue;
        std::sort(shades.begin(), shades.end());
        // The shades run from dark to light, so the element a quarter of the way in is the middle
        // of the darker half: of 100 pixels, the one with 25 before it.
        const double darker = shades[shades.size() / 4];
        // The lighter value goes on top, so the ratio is at least 1 whichever of the two is
        // darker. On a ground of 0.021 a shade needs about 0.163, as 0.213 / 0.071 is 3.
        const double contrast = (std::max(ground, darker) + 0.05) / (std::min(ground, darker) + 0.05);
        if (contrast < 3)
            faint.push_back(action->toolTip().toStdString() + " " + std::to_string(contrast));
    }
    QApplication::setPalette(desktop);
    EXPECT_TRUE(faint.empty()) << faint.size() << " faint, the first: " << (faint.empty() ? "" : faint[0]);
}

TEST_F(FrameWindowTest, MinimisedTimeStaysOutOfThePlayClock)
{
    CreateFrame(1);
    ShowActive();
    Document.PlayTime = 100;
    Document.StartTime = Clock.Seconds;
    Clock.Seconds += 60;
    Frame->showMinimized();
    Settle();
    Clock.Seconds += 600;
    Frame->showNormal();
    Clock.Seconds += 30;
    // 100 banked, 60 before minimising and 30 after restoring make 190; the 600 seconds in between
    // are left out.
    EXPECT_EQ(Document.CurrentPlayTime(), 190);
}

TEST_F(FrameWindowTest, MinimisingStopsTheBoardTimersUntilRestored)
{
    CreateFrame(1);
    ShowActive();
    CZuvaltrinView& view = Frame->View();
    view.SetTimer(TimerId::Bounce, 30);
    view.SetTimer(TimerId::PlayClock, 1000);
    Frame->showMinimized();
    Settle();
    EXPECT_FALSE(view.TimerActive(TimerId::Bounce)) << "a minimised game sleeps";
    EXPECT_FALSE(view.TimerActive(TimerId::PlayClock));
    Frame->showNormal();
    // Read without letting events run first: the timers must be back by the time showNormal
    // returns.
    EXPECT_TRUE(view.TimerActive(TimerId::Bounce));
    EXPECT_TRUE(view.TimerActive(TimerId::PlayClock));

    Frame->showMinimized();
    Settle();
    // Ended while the game sleeps, so the restore must start only the timers still wanted and not
    // the whole set it had stopped.
    view.KillTimer(TimerId::Bounce);
    Frame->showNormal();
    EXPECT_FALSE(view.TimerActive(TimerId::Bounce)) << "a timer ended meanwhile stays ended";
    EXPECT_TRUE(view.TimerActive(TimerId::PlayClock));
}

struct MinimiseCase
{
    const char* name;
    int iconOnTray;
    bool trayAvailable;
    bool hidden;
};

TEST_F(FrameWindowTest, MinimisingHidesToTheTrayOnlyWhenAnIconCanBringItBack)
{
    const std::vector<MinimiseCase> cases = {
        {"tray icon", 1, true, true},
        {"no tray icon wanted", 0, true, false},
        {"desktop without a tray", 1, false, false},
    };
    for (const MinimiseCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Set before CreateFrame, so the new frame starts out with this choice.
        Options.IconOnTray = row.iconOnTray;
        CreateFrame(1);
        Frame->TrayAvailable = row.trayAvailable;
        ShowActive();
        Frame->showMinimized();
        Settle();
        // Minimised and hidden are separate states in Qt. With a usable tray icon the window must
        // be in both, otherwise only minimised.
        EXPECT_TRUE(Frame->isMinimized());
        EXPECT_EQ(Frame->isHidden(), row.hidden);
    }
}

// Unlike plain minimising, the boss key with a tray icon hides the window without minimising it,
// so hidden and minimised are not both true in any row.
struct BossKeyCase
{
    const char* name;
    int bossKey;
    int iconOnTray;
    bool trayAvailable;
    bool hidden;
    bool minimised;
};

TEST_F(FrameWindowTest, BossKeyHidesBehindTheTrayIconOrElseMinimises)
{
    const std::vector<BossKeyCase> cases = {
        {"tray icon", 1, 1, true, true, false},
        {"no tray icon wanted", 1, 0, true, false, true},
        {"desktop without a tray", 1, 1, false, false, true},
        {"boss key off", 0, 1, true, false, false},
    };
    for (const BossKeyCase& row : cases) {
        SCOPED_TRACE(row.name);
        Options.BossKey = row.bossKey;
        Options.IconOnTray = row.iconOnTray;
        CreateFrame(1);
        Frame->TrayAvailable = row.trayAvailable;
        ShowActive();
        // A right press on the board is the boss key.
        QTest::mousePress(&Frame->View(), Qt::RightButton);
        Settle();
        EXPECT_EQ(Frame->isHidden(), row.hidden);
        EXPECT_EQ(Frame->isMinimized(), row.minimised);
    }
}

// Each row brings the window back in the way that its desktop allows: by the icon where there is
// one, otherwise by a plain restore.
struct BossKeyReturnCase
{
    const char* name;
    int iconOnTray;
    bool trayAvailable;
    std::function<void(TestFrame&)> bringBack;
};

// Behind the tray icon or minimised for want of one, the boss key stops the
// music and keeps the clock counting; bringing the window back plays again.
TEST_F(FrameWindowTest, BossKeyStopsTheMusicAndKeepsTheClockWithOrWithoutATrayIcon)
{
    // Emitting the icon's signal stands for a press on it, so the test does not depend on a tray
    // being drawn.
    const auto byTray = [](TestFrame& frame) {
        emit frame.findChild<QSystemTrayIcon*>()->activated(QSystemTrayIcon::Trigger);
    };
    const auto byRestore = [](TestFrame& frame) { frame.showNormal(); };
    const std::vector<BossKeyReturnCase> cases = {
        {"tray icon", 1, true, byTray},
        {"no tray icon wanted", 0, true, byRestore},
        {"desktop without a tray", 1, false, byRestore},
    };
    QTemporaryDir folder;
    ASSERT_NO_FATAL_FAILURE(UseTune(folder));
    for (const BossKeyReturnCase& row : cases) {
        SCOPED_TRACE(row.name);
        Options.IconOnTray = row.iconOnTray;
        CreateFrame(1);
        Frame->TrayAvailable = row.trayAvailable;
        ShowActive();
        Music.Restart();
        ASSERT_TRUE(Music.MusicPlaying());
        PlayAMinute();

        QTest::mousePress(&Frame->View(), Qt::RightButton);
        Settle();
        // A minimised window still counts as visible in Qt, so both states are asked: hidden or
        // minimised will do, on the screen will not.
        EXPECT_FALSE(Frame->isVisible() && !Frame->isMinimized()) << "the window has gone";
        EXPECT_FALSE(Music.MusicPlaying());
        Clock.Seconds += 600;
        row.bringBack(*Frame);
        Settle();
        EXPECT_TRUE(Frame->isVisible());
        EXPECT_FALSE(Frame->isMinimized());
        EXPECT_TRUE(Music.MusicPlaying());
        // 100 banked, the minute played and the 600 seconds away make 760. Plain minimising would
        // have left the 600 out.
        EXPECT_EQ(Document.CurrentPlayTime(), 760) << "the hidden time counts";
        // Stops the tune so that the next row starts in silence, before its frame is made.
        Music.CloseMusic();
    }
}

// Two ways to minimise, by the boss key and by the window itself, that must both come to nothing.
struct UnansweredCase
{
    const char* name;
    std::function<void(TestFrame&)> minimise;
};

// Without a window manager a minimised window stays on the screen; the game
// must not go on as if it had gone.
TEST_F(FrameWindowTest, AMinimiseNoWindowManagerAnswersLeavesEverythingAsItWas)
{
    const std::vector<UnansweredCase> cases = {
        {"boss key", [](TestFrame& frame) { QTest::mousePress(&frame.View(), Qt::RightButton); }},
        {"minimise", [](TestFrame& frame) { frame.showMinimized(); }},
    };
    QTemporaryDir folder;
    ASSERT_NO_FATAL_FAILURE(UseTune(folder));
    for (const UnansweredCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Without a tray icon the boss key minimises instead of hiding, which is the path this
        // test needs.
        Options.IconOnTray = 0;
        CreateFrame(1);
        // WindowLeftScreen now gives the answer of CMainFrame itself instead of a plain yes.
        Frame->WindowManager = false;
        ShowActive();
        CBackgroundMusic& music = Music;
        music.Restart();
        // Lets the tune get past its first tenth of a second, so a restart from the beginning
        // would show as a lower position.
        ASSERT_TRUE(QTest::qWaitFor([] { return Mix_GetMusicPosition(nullptr) > 0.1; }, 2000));
        PlayAMinute();

        row.minimise(*Frame);
        // Read right after the attempt, before the frame has had time to notice that it went
        // unanswered.
        const double position = Mix_GetMusicPosition(nullptr);
        // The test does nothing to restore the window; the frame has to give up the minimised
        // state by itself within two seconds.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Frame->isMinimized(); }, 2000));
        EXPECT_TRUE(Frame->isVisible());
        EXPECT_TRUE(music.MusicPlaying());
        EXPECT_GT(Mix_GetMusicPosition(nullptr), position) << "the piece plays on, not from its beginning";
        // StartTime has not moved and PlayTime is still 100, so no stretch was banked and no new
        // one begun.
        EXPECT_EQ(Document.StartTime, Clock.Seconds - 60) << "the play clock runs on";
        EXPECT_EQ(Document.PlayTime, 100);
        // Clears a sound that may still be playing, so the one found below must come from this
        // call.
        Audio.StopEventSound();
        Audio.PlayWaveResource(SoundId::Move);
        EXPECT_NE(Audio.PlayingEventSound(), nullptr) << "event sounds are heard";
        music.CloseMusic();
    }
}

// The reason is what Qt reports for a press on the icon; restores says whether the window must
// come back for it.
struct TrayCase
{
    const char* name;
    QSystemTrayIcon::ActivationReason reason;
    bool restores;
};

TEST_F(FrameWindowTest, LeftOrRightPressOnTheTrayIconBringsTheWindowBack)
{
    const std::vector<TrayCase> cases = {
        {"left press", QSystemTrayIcon::Trigger, true},
        {"right press", QSystemTrayIcon::Context, true},
        {"double click", QSystemTrayIcon::DoubleClick, false},
        {"middle click", QSystemTrayIcon::MiddleClick, false},
    };
    for (const TrayCase& row : cases) {
        SCOPED_TRACE(row.name);
        Options.IconOnTray = 1;
        CreateFrame(1);
        ShowActive();
        Frame->showMinimized();
        Settle();
        // The rows mean something only if the window has really gone to the tray first.
        ASSERT_TRUE(Frame->isHidden());
        auto* tray = Frame->findChild<QSystemTrayIcon*>();
        ASSERT_NE(tray, nullptr);
        EXPECT_EQ(tray->toolTip(), QStringLiteral("Zuvaltrin v 1.02"));
        // Moves the clock on, so that a play stretch begun by the restore can be told from an
        // older one.
        Clock.Seconds += 600;
        emit tray->activated(row.reason);
        EXPECT_EQ(Frame->isVisible(), row.restores);
        EXPECT_EQ(Frame->isMinimized(), !row.restores);
        // Coming back starts a new stretch at the present second; a press that does not restore
        // must leave StartTime alone.
        EXPECT_EQ(Document.StartTime == Clock.Seconds, row.restores);
        // The icon stays after the window has come back, not only while it is hidden.
        EXPECT_TRUE(Frame->HasTrayIcon());
    }
}

// Answers the save-changes question and notes what was already done then.
class FakePrompts : public CDocumentPrompts
{
public:
    // Must be set before a question can come: calling an empty std::function throws.
    std::function<void()> OnAsk;
    ESaveChoice Answer = ESaveChoice::Discard;
    int Asked = 0;

    ESaveChoice AskSaveChanges(const QString&) override
    {
        ++Asked;
        // Runs before the answer is given, so it sees the state at the very moment of the
        // question.
        OnAsk();
        return Answer;
    }
    QString AskSavePath(const QString&) override { return {}; }
    QString AskOpenPath() override { return {}; }
};

// The field byExitItem chooses between the menu's exit item and closing the window directly; both
// must take the same steps.
struct CloseCase
{
    const char* name;
    bool byExitItem;
    CDocumentPrompts::ESaveChoice answer;
    bool closes;
};

TEST_F(FrameWindowTest, ClosingSavesBarsRemovesTheIconThenAsks)
{
    const std::vector<CloseCase> cases = {
        {"close box, discard", false, CDocumentPrompts::ESaveChoice::Discard, true},
        {"close box, cancel", false, CDocumentPrompts::ESaveChoice::Cancel, false},
        {"exit item, discard", true, CDocumentPrompts::ESaveChoice::Discard, true},
    };
    for (const CloseCase& row : cases) {
        SCOPED_TRACE(row.name);
        Options.IconOnTray = 1;
        CreateFrame(1);
        ShowActive();
        // Empties the stored state, so a text found there during the question must have been
        // written by this close.
        Profile.WriteProfileString(QStringLiteral("ToolBars"), QStringLiteral("State"), QString());
        FakePrompts prompts;
        prompts.Answer = row.answer;
        bool barsSaved = false;
        bool iconGone = false;
        prompts.OnAsk = [&] {
            barsSaved =
                !Profile.GetProfileString(QStringLiteral("ToolBars"), QStringLiteral("State"), QString()).isEmpty();
            iconGone = !Frame->HasTrayIcon();
        };
        Document.SetPrompts(&prompts);
        // Only a document with changes makes closing ask, and the question is where the order of
        // the steps is observed.
        Document.SetModifiedFlag(true);
        if (row.byExitItem)
            FindMenuItem(*Frame->menuBar(), ForLanguage(CommandId::Exit, Language::English))->trigger();
        else
            Frame->close();
        EXPECT_EQ(prompts.Asked, 1);
        EXPECT_TRUE(barsSaved);
        EXPECT_TRUE(iconGone);
        EXPECT_EQ(Frame->isVisible(), !row.closes);
        // The icon was gone while the question was up, so after Cancel it must have been put back
        // along with the window staying open.
        EXPECT_EQ(Frame->HasTrayIcon(), !row.closes);
    }
}

// The bar is found by a function because the table is built before the frame that owns it.
struct BarCase
{
    const char* name;
    int id;
    std::function<QWidget*(QMainWindow&)> bar;
};

TEST_F(FrameWindowTest, BarTogglesHideAndShowTheirBarWithTheCheckMark)
{
    const std::vector<BarCase> cases = {
        {"toolbar", ForLanguage(CommandId::ToggleToolBar, Language::English),
         [](QMainWindow& frame) { return frame.findChild<CFrameToolBar*>(); }},
        {"status bar", ForLanguage(CommandId::ToggleStatusBar, Language::English),
         [](QMainWindow& frame) { return frame.statusBar(); }},
    };
    CreateFrame(1);
    ShowActive();
    for (const BarCase& row : cases) {
        SCOPED_TRACE(row.name);
        QAction* item = FindMenuItem(*Frame->menuBar(), row.id);
        QWidget* bar = row.bar(*Frame);
        // Both bars start out shown and checked, so the first trigger hides and the second brings
        // back the starting state.
        EXPECT_TRUE(item->isChecked());
        item->trigger();
        // Asks isHidden, which tells whether the bar itself was hidden, whatever the state of its
        // window.
        EXPECT_TRUE(bar->isHidden());
        EXPECT_FALSE(item->isChecked());
        item->trigger();
        EXPECT_FALSE(bar->isHidden());
        EXPECT_TRUE(item->isChecked());
    }
}

// Counts the runs of the update handler of the English Save As item.
class CountingTarget : public CCmdTarget
{
public:
    CountingTarget()
    {
        const int saveAs = ForLanguage(CommandId::SaveGameAs, Language::English);
        OnCommand(saveAs, saveAs, [] {});
        OnUpdateCommand(saveAs, saveAs, [this](CCmdUI&) { ++Updates; });
    }
    int Updates = 0;
};

// Each moment is one thing a player does, carried out on the shown frame.
struct UpdateCase
{
    const char* name;
    std::function<void(CMainFrame&)> moment;
};

TEST_F(FrameWindowTest, UpdateHandlersRunAtMenusCommandsAndPressesOnTheBoard)
{
    const std::vector<UpdateCase> cases = {
        {"a menu opens", [](CMainFrame& frame) { emit frame.menuBar()->actions().at(0)->menu()->aboutToShow(); }},
        {"a command was sent",
         [](CMainFrame& frame) {
             FindMenuItem(*frame.menuBar(), ForLanguage(CommandId::ToggleStatusBar, Language::English))->trigger();
         }},
        {"a press on the board", [](CMainFrame& frame) { QTest::mousePress(&frame.View(), Qt::RightButton); }},
        {"a key on the board", [](CMainFrame& frame) { QTest::keyClick(&frame.View(), Qt::Key_Space); }},
    };
    CountingTarget counter;
    CreateFrame(1, {&counter});
    ShowActive();
    for (const UpdateCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Creating and showing the frame may already have run the handler, so each row counts from
        // where it starts.
        const int before = counter.Updates;
        row.moment(*Frame);
        // Updates put off until events are handled get their turn before the count is read.
        QCoreApplication::processEvents();
        // Exactly one run is wanted: none would leave the items stale, and two would mean the same
        // moment was handled twice.
        EXPECT_EQ(counter.Updates, before + 1);
    }
}

struct DropCase
{
    const char* name;
    QList<QUrl> urls;
    std::vector<const char*> announced; // empty: the drag is refused
};

TEST_F(FrameWindowTest, DroppedLocalFilesAreAnnounced)
{
    const std::vector<DropCase> cases = {
        {"local files",
         {QUrl::fromLocalFile(QStringLiteral("/games/a.zvg")), QUrl::fromLocalFile(QStringLiteral("/games/b.zvg"))},
         {"/games/a.zvg", "/games/b.zvg"}},
        {"web addresses are left out",
         {QUrl(QStringLiteral("https://example.org/c.zvg")), QUrl::fromLocalFile(QStringLiteral("/games/d.zvg"))},
         {"/games/d.zvg"}},
        {"no local file", {QUrl(QStringLiteral("https://example.org/c.zvg"))}, {}},
    };
    CreateFrame(1);
    ShowActive();
    for (const DropCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A new spy for each row, so it counts only the signals of this drop.
        QSignalSpy dropped(Frame.get(), &CMainFrame::FilesDropped);
        QMimeData data;
        data.setUrls(row.urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Frame.get(), &enter);
        // The drag is taken when at least one address is a local file; the web address beside it
        // does not spoil it.
        EXPECT_EQ(enter.isAccepted(), !row.announced.empty());
        // A refused drag is not followed by a drop, so the row ends here.
        if (!enter.isAccepted())
            continue;
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Frame.get(), &drop);
        // One signal carries the whole list, however many files were dropped.
        ASSERT_EQ(dropped.size(), 1);
        EXPECT_EQ(dropped.at(0).at(0).toStringList(), Utf8Texts(row.announced));
    }
}

} // namespace

TEST_F(FrameWindowTest, EventSoundsFollowTheMainWindow)
{
    Audio.Open();
    ASSERT_TRUE(Audio.IsOpen());
    // The field arrange brings a newly created frame into one state; plays says whether an event
    // sound may be heard then.
    struct WindowCase
    {
        const char* name;
        std::function<void(QWidget&)> arrange;
        bool plays;
    };
    const std::vector<WindowCase> cases = {
        {"shown", [](QWidget& w) { w.show(); }, true},
        {"restored after minimising",
         [](QWidget& w) {
             w.showMinimized();
             w.showNormal();
         },
         true},
        {"never shown", [](QWidget&) {}, false},
        {"minimised", [](QWidget& w) { w.showMinimized(); }, false},
        {"hidden to the tray or by the boss key",
         [](QWidget& w) {
             w.show();
             w.hide();
         },
         false},
    };
    for (const WindowCase& row : cases) {
        SCOPED_TRACE(row.name);
        CreateFrame(1);
        row.arrange(*Frame);
        // Silences the row before, so a sound found playing was started by the call that follows.
        Audio.StopEventSound();
        Audio.PlayWaveResource(SoundId::Move);
        EXPECT_EQ(Audio.PlayingEventSound() != nullptr, row.plays);
    }
    Frame.reset();
    Audio.StopEventSound();
    Audio.PlayWaveResource(SoundId::Move);
    EXPECT_EQ(Audio.PlayingEventSound(), nullptr) << "silent once the main window is gone";
}

namespace {

// The device may wake only when the sounds are on and not muted; the last two rows each break one
// of these conditions with the same key.
struct InputCase
{
    const char* name;
    int onSound;
    int mute;
    std::function<void(CZuvaltrinView&)> input;
    bool wakes;
};

TEST_F(FrameWindowTest, InputOnTheWindowWakesTheRestingSoundDevice)
{
    using namespace std::chrono_literals;
    Audio.Open();
    ASSERT_TRUE(Audio.IsOpen());
    const auto key = [](CZuvaltrinView& view) { QTest::keyClick(&view, Qt::Key_Left); };
    const std::vector<InputCase> cases = {
        {"a key on the board", 1, 0, key, true},
        {"a press beside the cells", 1, 0,
         [](CZuvaltrinView& view) { QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(2, 2)); }, true},
        {"the pointer moving over the board", 1, 0,
         [](CZuvaltrinView& view) { QTest::mouseMove(&view, QPoint(120, 140)); }, true},
        {"a key with the sounds off", 0, 0, key, false},
        {"a key while muted", 1, 1, key, false},
    };
    // A short rest time lets the device fall asleep soon after each row instead of holding up the
    // test.
    Audio.SetRestAfter(50ms);
    CreateFrame(1);
    ShowActive();
    for (const InputCase& row : cases) {
        SCOPED_TRACE(row.name);
        Options.OnSound = row.onSound;
        Options.Mute = row.mute;
        // Starts each row from a resting device, waiting up to five seconds for it. Without this,
        // a device still awake from the row before would look like one just woken.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Audio.SoundDeviceAwake(); }, 5000));
        row.input(Frame->View());
        // Read straight after the input, so the device must be woken while the input is handled
        // and before its 50 ms run out again.
        EXPECT_EQ(Audio.SoundDeviceAwake(), row.wakes);
    }
    Audio.SetRestAfter(3s);
}

} // namespace
