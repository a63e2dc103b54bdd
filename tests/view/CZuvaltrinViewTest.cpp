// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "view/CZuvaltrinView.h"

#include "framework/ImageResources.h"
#include "game/CellCodes.h"
#include "resources/ResourceIds.h"
#include "sound/IEventSounds.h"
#include "tests/support/EventCounter.h"
#include "tests/support/FakeMonotonicClock.h"
#include "tests/support/TestBoard.h"
#include "tests/support/ViewHarness.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// The sound id the bounce test expects from a selected ball.
constexpr int kSelectSound = 210;

// Keeps the ids of the sounds the view plays.
class SoundRecorder : public IEventSounds
{
public:
    // Keeps the order and any repeats, so a test can compare the whole sequence; nothing is heard.
    void PlayWaveResource(int id) override { Played.push_back(id); }
    std::vector<int> Played;
};

// The harness base supplies the document, options, rules and view that the tests work on. This
// class adds a sound recorder and a fake pause clock, both handed to the view in the constructor
// body, when all members already exist.
class ViewTest : public testing::Test, protected ViewHarness
{
protected:
    ViewTest()
    {
        options.ShowNextStep = 1;
        options.OnSound = 1;
        options.SoundSelect = 1;
        options.SleepJump = 30;
        // Every slot on the one reserved cell of the sample board.
        for (NextBall& next : document.Next)
            next = {3, 3, 5};
        view.SetEventSounds(sounds);
        view.SetPauseClock(pauseClock);
    }

    // The sample boards reserve one cell for every coming ball.
    void SetBoard(const Rows& rows)
    {
        ::SetBoard(document, rows);
        // The place counts from one here: 3, 3 is the view's cell (2, 2), where the repaint test
        // looks for a preview of colour 5.
        for (NextBall& next : document.Next)
            next = {3, 3, 5};
    }

    // Returns a copy of the pixels, so a picture taken earlier can be compared after more drawing.
    QImage CellOnSurface(int row, int col) const { return view.Surface().copy(CellRect(row, col)); }
    // The free tile, with ball picture `image` of `colour` on top when given.
    QImage ExpectedCell(int colour = -1, int image = 0) const
    {
        // QImage's comparison also looks at size and format, so this must match what is copied off
        // the surface.
        QImage cell(50, 50, QImage::Format_RGB32);
        QPainter painter(&cell);
        painter.drawImage(0, 0, skin.FreeTile);
        // A colour of -1, the default, leaves the bare tile.
        if (colour >= 0)
            painter.drawImage(0, 0, skin.BallImages.Image(colour, image));
        return cell;
    }

    // Lets a test set how much time drawing takes, so pauses are measured without real waiting.
    FakeMonotonicClock pauseClock;
    SoundRecorder sounds;
};

// Counted from zero, balls of colours 0, 1 and 2 lie at (0, 0), (4, 4) and (8, 8), and the
// reserved cell at (2, 2). Most tests below rely on these places.
const Rows kSampleBoard = {
    "R . . . . . . . .", ". . . . . . . . .", ". . + . . . . . .", ". . . . . . . . .", ". . . . G . . . .",
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . B",
};

} // namespace

// Cells are 50 pixels wide with a one-pixel gap, so they repeat every 51. With the corner at (164,
// 56), cell (8, 8) starts at 164 + 8 * 51 = 572 and 56 + 8 * 51 = 464, and its last pixel is (621,
// 513).
TEST_F(ViewTest, BoardSitsByTheCentreOfTheClientArea)
{
    struct Row
    {
        std::string name;
        QPoint point;
        // When false, the row and col beside it are not looked at.
        bool hits;
        int row;
        int col;
    };
    const std::vector<Row> rows = {
        {"board corner", {164, 56}, true, 0, 0},
        {"last pixel of column 0", {164 + 49, 56}, true, 0, 0},
        {"gap right of column 0", {164 + 50, 56}, false, 0, 0},
        {"first pixel of column 1", {164 + 51, 56}, true, 0, 1},
        {"gap below row 0", {164, 56 + 50}, false, 0, 0},
        {"left of the board", {163, 100}, false, 0, 0},
        {"cell 8,8 top left", {572, 464}, true, 8, 8},
        {"cell 8,8 bottom right", {621, 513}, true, 8, 8},
        {"right of the board", {622, 513}, false, 0, 0},
        {"below the board", {621, 514}, false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<BoardPoint> hit = view.HitTest(row.point);
        // Must stop the test on a mismatch, as the lines below read the value of the hit.
        ASSERT_EQ(hit.has_value(), row.hits);
        if (row.hits) {
            EXPECT_EQ(hit->Row, row.row);
            EXPECT_EQ(hit->Col, row.col);
        }
    }
}

TEST_F(ViewTest, DrawCellPaintsTheBallOverTheTileAtItsPlace)
{
    view.RepaintAll();
    // If the ball looked the same as the bare tile, the checks below would prove nothing.
    ASSERT_NE(ExpectedCell(3, 4), ExpectedCell());
    view.DrawCell({8, 8}, 3, 4);
    // The pixels are written out here and not taken from CellRect, so a wrong CellRect can't hide
    // a wrong place.
    EXPECT_EQ(view.Surface().copy(QRect(QPoint(572, 464), QPoint(621, 513))), ExpectedCell(3, 4));
    // Drawing the tile must wipe out the ball painted before it.
    view.DrawFreeTile({8, 8});
    EXPECT_EQ(CellOnSurface(8, 8), ExpectedCell());
}

TEST_F(ViewTest, FullRepaintDrawsBoardAndPreviews)
{
    struct Row
    {
        std::string name;
        bool showNextStep;
        int row;
        int col;
        int colour;
        int image;
    };
    // The last row follows one with the preview shown, so it also proves that a repaint removes a
    // preview once the option is off.
    const std::vector<Row> rows = {
        {"ball", true, 0, 0, 0, 0},     {"another ball", true, 8, 8, 2, 0},     {"free cell", true, 1, 1, -1, 0},
        {"preview", true, 2, 2, 5, 11}, {"preview hidden", false, 2, 2, -1, 0},
    };
    SetBoard(kSampleBoard);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        options.ShowNextStep = row.showNextStep;
        view.RepaintAll();
        EXPECT_EQ(CellOnSurface(row.row, row.col), ExpectedCell(row.colour, row.image));
    }
}

TEST_F(ViewTest, FullRepaintFillsBandTilesAndGaps)
{
    view.RepaintAll();
    const QImage& surface = view.Surface();
    // The fixed pixel positions below count on this size.
    ASSERT_EQ(surface.size(), kClient);
    const QImage& tile = skin.MainFrameBackground;
    // An empty tile would make the remainders below divide by zero.
    ASSERT_FALSE(tile.isNull());
    // The band above the board, left of the title.
    EXPECT_EQ(surface.pixel(100, kOrigin.y() - 2), skin.InfoBack);
    // The tiles repeat from the window's origin, from just above the board.
    for (const QPoint p : {QPoint(0, kOrigin.y() - 1), QPoint(100, 400), QPoint(683, 569), QPoint(10, 560)})
        EXPECT_EQ(surface.pixel(p), tile.pixel(p.x() % tile.width(), p.y() % tile.height())) << p.x() << "," << p.y();
    // The gaps between cells hold the grid lines, unlike the background.
    const QRgb gap = surface.pixel(kOrigin + QPoint(50, 10));
    EXPECT_EQ(surface.pixel(kOrigin + QPoint(10, 50)), gap);
    // 50 + 51 * 7 = 407 is the line between columns 7 and 8; y 400 falls within row 7.
    EXPECT_EQ(surface.pixel(kOrigin + QPoint(50 + 51 * 7, 400)), gap);
    const QImage title = LoadBitmap(183);
    // Without the title bitmap there is nothing to compare with, and the check is left out.
    if (!title.isNull()) {
        // The title is 174 pixels wide and starts 180 from the right edge, which leaves 6 pixels
        // free beside it.
        EXPECT_EQ(surface.copy(kClient.width() - 180, 0, 174, 48),
                  title.copy(0, 0, 174, 48).convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(ViewTest, SelectedBallBouncesFrameByFrameWithASoundEveryTenthTick)
{
    SetBoard(kSampleBoard);
    view.RepaintAll();
    // The press starts the timer, but the loop below calls OnTimer itself, so the frames don't
    // depend on real time.
    rules.OnLButtonDown({4, 4});
    EXPECT_TRUE(view.TimerActive(TimerId::Bounce));
    // The frames differ, so a wrong one shows.
    ASSERT_NE(ExpectedCell(1, 0), ExpectedCell(1, 1));
    ASSERT_NE(ExpectedCell(1, 4), ExpectedCell(1, 5));
    // Up from 0 to 5 and back takes ten ticks, so frame 0 returns at ticks 10 and 20.
    const std::vector<int> frames = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1};
    for (size_t tick = 0; tick < frames.size(); ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        view.OnTimer(TimerId::Bounce);
        EXPECT_EQ(CellOnSurface(4, 4), ExpectedCell(1, frames[tick]));
    }
    // A sound every tenth tick fits three times into these 22 ticks only if the first falls on
    // tick 0 or 1.
    EXPECT_EQ(sounds.Played, (std::vector<int>{kSelectSound, kSelectSound, kSelectSound}));
}

TEST_F(ViewTest, BounceTimerDrivesTheRules)
{
    SetBoard(kSampleBoard);
    view.RepaintAll();
    // Set before the press, which starts the timer; the comparison timer below uses the same 10
    // milliseconds.
    options.SleepJump = 10;
    rules.OnLButtonDown({4, 4});
    // Two real ticks of the timer lift the ball off its resting picture.
    ASSERT_TRUE(QTest::qWaitFor([this] { return CellOnSurface(4, 4) == ExpectedCell(1, 1); }, 2000));
    view.KillTimer(TimerId::Bounce);
    EXPECT_FALSE(view.TimerActive(TimerId::Bounce));
    // Taken after the kill, so any later change must come from a tick that should not have
    // happened.
    const QImage shown = CellOnSurface(4, 4);
    // A timer of the bounce's period started after the kill ticks twice: by
    // then the bounce would have ticked too.
    QTimer beat;
    QSignalSpy beats(&beat, &QTimer::timeout);
    beat.setTimerType(Qt::PreciseTimer);
    beat.start(10);
    ASSERT_TRUE(QTest::qWaitFor([&beats] { return beats.count() >= 2; }, 2000));
    EXPECT_EQ(CellOnSurface(4, 4), shown);
}

TEST_F(ViewTest, DisplaysShowScoreAndPlayTime)
{
    view.ShowScore(42);
    // Padded on the left to six characters.
    EXPECT_EQ(view.ScoreDisplay().Text(), QStringLiteral("    42"));
    // 3600 + 300 seconds already played and 7 more since StartTime make 3907, which is 1:05:07.
    document.PlayTime = 3600 + 5 * 60;
    document.StartTime = clock.Seconds - 7;
    view.ShowPlayTime();
    EXPECT_EQ(view.TimeDisplay().Text(), QStringLiteral("  1:05:07"));
}

TEST_F(ViewTest, WaitingGameRepaintsOnlyTheClock)
{
    view.show();
    // A window that isn't exposed gets no paint events, and the zero counts below would mean
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    rules.OnInitialUpdate();
    EXPECT_TRUE(view.TimerActive(TimerId::PlayClock));
    // Delivers the paints of the first showing before the counters start.
    QCoreApplication::processEvents();
    EventCounter boardPaints(view, QEvent::Paint);
    // The accessor returns a const reference, while the counter takes an object it can change.
    EventCounter scorePaints(const_cast<CDigitDisplay&>(view.ScoreDisplay()), QEvent::Paint);
    EventCounter clockPaints(const_cast<CDigitDisplay&>(view.TimeDisplay()), QEvent::Paint);
    clock.Seconds += 61;
    view.OnTimer(TimerId::PlayClock);
    EXPECT_EQ(view.TimeDisplay().Text(), QStringLiteral("  0:01:01"));
    // Repaints are queued, so they must be delivered before they are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(boardPaints.Count, 0);
    EXPECT_EQ(scorePaints.Count, 0);
    // The platform may split or repeat a paint, so only a lower bound is checked.
    EXPECT_GE(clockPaints.Count, 1);
    EXPECT_EQ(view.ScoreDisplay().geometry(), QRect(5, 5, 180, 40));
    EXPECT_EQ(view.TimeDisplay().geometry(), QRect(200, 15, 250, 30));
}

TEST_F(ViewTest, ClockStandsStillWhileHiddenToTheTray)
{
    // Minimised before the game starts, so the text kept below is the one from the hidden state.
    view.setWindowState(Qt::WindowMinimized);
    rules.OnInitialUpdate();
    const QString shown = view.TimeDisplay().Text();
    clock.Seconds += 5;
    view.OnTimer(TimerId::PlayClock);
    EXPECT_EQ(view.TimeDisplay().Text(), shown);
    view.setWindowState(Qt::WindowNoState);
    view.OnTimer(TimerId::PlayClock);
    // One tick after the return shows all 5 seconds: the time comes from the clock, not from a
    // count of ticks.
    EXPECT_EQ(view.TimeDisplay().Text(), QStringLiteral("  0:00:05"));
}

TEST_F(ViewTest, UndoCommandsRestoreTheSnapshot)
{
    // Four command ids must all lead to the same undo.
    for (const int id : {32773, 32850, 32851, 32852}) {
        SCOPED_TRACE(id);
        SetBoard(kSampleBoard);
        // Must come after SetBoard and before the changes below, as the undo is expected to bring
        // back the state of this moment.
        rules.OnInitialUpdate();
        // GridIndex counts from one here, so (5, 5) is the green ball's cell (4, 4), which must
        // hold 1 again after the undo.
        document.Board[GridIndex(5, 5)] = CELL_EMPTY;
        document.Score = 99;
        ASSERT_TRUE(view.OnCmdMsg(id));
        EXPECT_EQ(document.Board[GridIndex(5, 5)], 1);
        EXPECT_EQ(document.Score, 0);
    }
}

TEST_F(ViewTest, PressesSelectABallOrRaiseTheBossKey)
{
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    SetBoard(kSampleBoard);
    QSignalSpy bossKey(&view, &CZuvaltrinView::BossKeyPressed);
    QTest::mouseClick(&view, Qt::LeftButton, {}, CellRect(4, 4).center());
    // The selection counts from zero, like the view's cells.
    EXPECT_TRUE(document.Selected);
    EXPECT_EQ(document.SelRow, 4);
    EXPECT_EQ(document.SelCol, 4);
    EXPECT_EQ(bossKey.count(), 0);
    // Over the score display: the press still reaches the view.
    QTest::mouseClick(view.windowHandle(), Qt::RightButton, {}, QPoint(20, 20));
    // The click went to the window, not to a widget, so Qt itself picked the score display that
    // covers (20, 20).
    EXPECT_EQ(bossKey.count(), 1);
}

TEST_F(ViewTest, AnimationPausesKeepTheirPaceWhileFramesTakeTimeToDraw)
{
    using namespace std::chrono;
    IBoardView& board = view;
    board.Sleep(100); // the previous frame's pause
    // The moment the previous pause ended, from which the next frame is measured.
    const auto start = pauseClock.Now();
    pauseClock.Advance(40ms); // drawing the next frame
    // 40 of the 100 milliseconds are already used, so only 60 are left to wait.
    board.Sleep(100);
    // The drawing is taken out of the pause: the frame lasts the delay, not
    // the delay plus the drawing.
    EXPECT_EQ(duration_cast<milliseconds>(pauseClock.Now() - start).count(), 100);
    // A pause long after the last one is a pause of its own.
    pauseClock.Advance(1s);
    const auto later = pauseClock.Now();
    board.Sleep(100);
    // The second that went by is longer than the whole delay, yet it must not shorten this pause:
    // all 100 are waited.
    EXPECT_EQ(duration_cast<milliseconds>(pauseClock.Now() - later).count(), 100);
}

TEST_F(ViewTest, KeysPlayOnTheBoardAndAMousePressHidesTheFrame)
{
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    SetBoard(kSampleBoard);
    rules.OnInitialUpdate();
    // Taken before any key, when no frame is shown yet.
    const QImage plain = CellOnSurface(4, 4);
    ASSERT_EQ(plain, ExpectedCell(1));
    QTest::keyClick(&view, Qt::Key_Up);
    // The frame lies over the cell's edge; the ball inside stays as it was.
    const QImage framed = CellOnSurface(4, 4);
    EXPECT_NE(framed, plain);
    // Leaves out a margin of 5 pixels on each side, where the frame is drawn.
    EXPECT_EQ(framed.copy(5, 5, 40, 40), plain.copy(5, 5, 40, 40));
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_TRUE(document.Selected);
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_FALSE(document.Selected);
    // Keys of the shortcuts are not the board's.
    QTest::keyClick(&view, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_FALSE(document.Selected);
    // The keypad's Enter carries a modifier of its own, which must not make it count as a
    // shortcut.
    QTest::keyClick(&view, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(document.Selected);
    QTest::keyClick(&view, Qt::Key_Right);
    // The frame has moved one cell to the right, onto a free cell.
    EXPECT_NE(CellOnSurface(4, 5), ExpectedCell());
    QTest::mouseClick(&view, Qt::LeftButton, {}, CellRect(0, 0).center());
    EXPECT_FALSE(rules.Cursor().Shown());
    // The press on another cell must also restore the pixels the frame covered here.
    EXPECT_EQ(CellOnSurface(4, 5), ExpectedCell());
}

TEST_F(ViewTest, ALargerTileStaysInsideItsCell)
{
    view.RepaintAll();
    // The colour of the grid line with the ordinary tile, to compare with after the change.
    const QRgb gap = view.Surface().pixel(kOrigin + QPoint(50, 10));
    // Ten pixels larger than a cell, so without clipping it would run over the gap and into the
    // next cell.
    QImage large(60, 60, QImage::Format_RGB32);
    large.fill(qRgb(250, 10, 10));
    skin.FreeTile = large;
    view.RepaintAll();
    // Offset 49 is the cell's last pixel and takes the new tile; offset 50, the gap, must keep its
    // colour.
    EXPECT_EQ(view.Surface().pixel(kOrigin + QPoint(49, 10)), qRgb(250, 10, 10));
    EXPECT_EQ(view.Surface().pixel(kOrigin + QPoint(50, 10)), gap);
    EXPECT_EQ(view.Surface().pixel(kOrigin + QPoint(10, 50)), gap);
}
