// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CLinkLabel.h"

#include "tests/dialogs/ModalDriver.h"
#include "tests/support/EventCounter.h"
#include "tests/support/RealTimeBound.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// A link on a shown window whose opening the test decides.
class LinkLabelTest : public testing::Test
{
protected:
    // Each test gets a fresh fixture whose launcher is a pair of callables. The first counts the
    // start and then either answers at once with OpenerCode or parks the callback in Pending; the
    // second returns false for whatever it is given. With the default values a click is therefore
    // answered before Click returns.
    void SetUp() override
    {
        host.resize(400, 200);
        // Text, geometry and link are set before the window is shown. The label covers x 100 to
        // 299 and y 50 to 79 of a 400 by 200 host, which leaves room inside the window for the
        // pointer to rest off the label.
        link.setText(QStringLiteral("zuvaltrin.example.org"));
        link.setGeometry(100, 50, 200, 30);
        link.SetLink(QStringLiteral("https://zuvaltrin.example.org/"));
        link.SetLauncher({[this](const QString&, const QStringList&, LinkOpened done) {
                              ++Started;
                              if (Answers)
                                  done(OpenerCode);
                              else
                                  Pending = std::move(done);
                          },
                          [](const QUrl&) { return false; }});
        host.show();
        // Hover and Leave work with real screen positions, so the window has to be exposed before
        // a test moves the pointer.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    // The point is in the label's coordinates: (5, 5) is (105, 55) in the host.
    void Hover() { QTest::mouseMove(&link, QPoint(5, 5)); }
    // (390, 190) lies outside the label but still inside the host. The call doesn't wait for the
    // label to notice, so tests poll IsHovering after it.
    void Leave() { QCursor::setPos(host.mapToGlobal(QPoint(390, 190))); }
    void Click() { QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(5, 5)); }

    int OpenerCode = kLinkOpened;
    // False: the opener answers when the test calls Pending.
    bool Answers = true;
    // Filled only while Answers is false. Whoever calls it should empty it as well, or a later
    // check can't tell a new callback from an old one.
    LinkOpened Pending;
    int Started = 0;
    QWidget host;
    // Must stay declared after host: it needs the parent when it is built, and being destroyed
    // first it leaves host's child list before host deletes its children.
    CLinkLabel link{&host};
};

// One sequence covers the overlaps: blue at rest, red under the pointer, still red when visited is
// set during the hover, purple once the pointer has left, and blue again when the mark is taken
// back.
TEST_F(LinkLabelTest, ColourFollowsHoverAndVisit)
{
    const QColor blue(0, 0, 238);
    const QColor purple(85, 26, 139);
    const QColor red(255, 0, 0);
    EXPECT_EQ(link.TextColor(), blue);
    // TextColor is the label's own answer; the palette role is what a QLabel paints its text with.
    // Both must agree.
    EXPECT_EQ(link.palette().color(QPalette::WindowText), blue);
    Hover();
    EXPECT_TRUE(link.IsHovering());
    EXPECT_EQ(link.palette().color(QPalette::WindowText), red);
    link.MarkVisited(true);
    EXPECT_EQ(link.palette().color(QPalette::WindowText), red) << "hovering wins over visited";
    Leave();
    // The end of a hover is found by a timer, so the colour is still red right after Leave.
    // Without this wait the purple check would run too early.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !link.IsHovering(); }, 1000));
    EXPECT_EQ(link.palette().color(QPalette::WindowText), purple);
    link.MarkVisited(false);
    EXPECT_EQ(link.palette().color(QPalette::WindowText), blue);
}

TEST_F(LinkLabelTest, HoverEndsWithinATickOfLeaving)
{
    Hover();
    ASSERT_TRUE(link.IsHovering());
    // The hover timer is the label's only one: a tick has looked.
    EventCounter ticks(link, QEvent::Timer);
    // The counter was made after Hover, so a count above zero means a tick came while the pointer
    // was resting on the label, and the hover must have survived it.
    ASSERT_TRUE(QTest::qWaitFor([&ticks] { return ticks.Count > 0; }, 1000));
    EXPECT_TRUE(link.IsHovering()) << "the pointer is still over it";
    QElapsedTimer clock;
    // Started before Leave, so the measured time covers the whole way from the move to the noticed
    // end.
    clock.start();
    Leave();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !link.IsHovering(); }, 1000));
    EXPECT_LT(clock.elapsed(), RealTimeBoundMs(300)) << "one tick of 100 ms, with room for a busy machine";
}

// Each row is read three times: at rest, under the pointer and at rest again. Mode -1 gives false,
// true, false; 7 stands for the values without a meaning of their own.
TEST_F(LinkLabelTest, UnderlineByMode)
{
    struct Case
    {
        const char* name;
        int mode;
        bool idle;
        bool hovered;
    };
    const std::vector<Case> cases = {
        {"-1: while the pointer is over it", -1, false, true},
        {"1: always", 1, true, true},
        {"0: never", 0, false, false},
        {"any other value: never", 7, false, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        link.SetUnderlineMode(row.mode);
        // Read straight after SetUnderlineMode, so a new mode has to reach the font without
        // waiting for the pointer to move.
        EXPECT_EQ(link.font().underline(), row.idle);
        Hover();
        EXPECT_EQ(link.font().underline(), row.hovered);
        Leave();
        // The next row starts with its idle check, which only holds once this hover has ended.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !link.IsHovering(); }, 1000));
        EXPECT_EQ(link.font().underline(), row.idle);
    }
}

TEST_F(LinkLabelTest, FitToTextKeepsTheEdgeOfItsAlignment)
{
    const QSize text = QFontMetrics(link.font()).size(Qt::TextSingleLine, link.text());
    struct Case
    {
        const char* name;
        Qt::Alignment alignment;
        QRect expected;
    };
    // The expected sizes come from the font in use, not from fixed pixels. Centring takes the same
    // whole margin off both sides, so an odd difference leaves one pixel over: for w = 141 the
    // margin is (200 - 141) / 2 = 29, the left edge 129 and the width 200 - 58 = 142. Height works
    // alike: h = 17 gives a margin of 6 and a height of 18.
    const int w = text.width();
    const int h = text.height();
    const std::vector<Case> cases = {
        {"centred keeps its centre", Qt::AlignHCenter | Qt::AlignTop,
         QRect(100 + (200 - w) / 2, 50, 200 - 2 * ((200 - w) / 2), h)},
        {"right-aligned keeps its right edge", Qt::AlignRight | Qt::AlignTop, QRect(300 - w, 50, w, h)},
        {"left-aligned keeps its left edge", Qt::AlignLeft | Qt::AlignTop, QRect(100, 50, w, h)},
        {"centred from top to bottom", Qt::AlignLeft | Qt::AlignVCenter,
         QRect(100, 50 + (30 - h) / 2, w, 30 - 2 * ((30 - h) / 2))},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // FitToText changes the geometry, so each row needs the full rectangle back before it fits
        // again.
        link.setGeometry(100, 50, 200, 30);
        link.setAlignment(row.alignment);
        link.FitToText();
        EXPECT_EQ(link.geometry(), row.expected);
    }
    link.AutoFit = false;
    link.setGeometry(100, 50, 200, 30);
    link.FitToText();
    EXPECT_EQ(link.geometry(), QRect(100, 50, 200, 30)) << "without AutoFit";
}

TEST_F(LinkLabelTest, ClickThatOpensMarksTheLinkVisited)
{
    Hover();
    Click();
    EXPECT_TRUE(link.IsVisited());
    // The pointer hasn't moved off the label, yet a successful opening ends the hover. That is why
    // the colour below is the visited one and not red.
    EXPECT_FALSE(link.IsHovering());
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(85, 26, 139));
}

TEST_F(LinkLabelTest, ClickThatFailsShowsTheErrorBox)
{
    OpenerCode = 31;
    QString shown;
    // The driver has to exist before the click: its timer answers the box from inside the box's
    // own event loop. The cast to a reference throws if the dialog is something other than a
    // message box.
    ModalDriver driver({[&shown](QDialog& box) {
        auto& message = dynamic_cast<QMessageBox&>(box);
        shown = message.text();
        EXPECT_EQ(message.icon(), QMessageBox::Warning);
        box.accept();
    }});
    Click();
    EXPECT_EQ(shown, OpenErrorText(31));
    EXPECT_FALSE(link.IsVisited());
    EXPECT_EQ(driver.Unexpected(), 0);
}

// The dialog goes on while the opener answers: the link stays as it was
// until then, and a second click starts no second browser.
TEST_F(LinkLabelTest, TheLinkWaitsForTheOpenersAnswer)
{
    struct Case
    {
        const char* name;
        int code;
        bool visited;
        int boxes;
    };
    const std::vector<Case> cases = {
        {"opened", kLinkOpened, true, 0},
        {"no browser", 31, false, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The rows share one fixture, so the visited mark and the counter left by the row before
        // are reset here.
        link.MarkVisited(false);
        Answers = false;
        Started = 0;
        int boxes = 0;
        ModalDriver driver({[&boxes](QDialog& box) {
            ++boxes;
            box.accept();
        }});
        Click();
        Click();
        // The second click came while the first was still unanswered and must not reach the
        // launcher.
        EXPECT_EQ(Started, 1);
        EXPECT_FALSE(link.IsVisited());
        ASSERT_TRUE(Pending);
        // Pending is emptied before the callback runs, so the next row's check can only be met by
        // a callback from its own click. The error box, if one is due, opens and closes inside
        // this call.
        std::exchange(Pending, nullptr)(row.code);
        EXPECT_EQ(link.IsVisited(), row.visited);
        EXPECT_EQ(boxes, row.boxes);
        EXPECT_EQ(driver.Unexpected(), 0);
    }
}

// The desktop's own opener on a machine without a browser: it exists, runs
// and fails with status 4.
TEST_F(LinkLabelTest, AnOpenerWithoutABrowserIsReported)
{
    QTemporaryDir folder;
    QFile opener(folder.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nexit 4\n");
    // Closing writes out the buffered script and releases the file; a file still open for writing
    // may be refused when it is started.
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray savedPath = qgetenv("PATH");
    // PATH is replaced, not extended, so the script is the only xdg-open to be found there. The
    // script itself needs no PATH: its shell is given by full path and exit is built in.
    qputenv("PATH", folder.path().toLocal8Bit());
    link.SetLauncher(DesktopLinkLauncher());
    QString shown;
    ModalDriver driver({[&shown](QDialog& box) {
        shown = dynamic_cast<QMessageBox&>(box).text();
        box.accept();
    }});
    Click();
    // A real process answers later, so the event loop must run until the box has been met. This is
    // an EXPECT on purpose of the line below: after a timeout PATH still gets restored.
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 10000));
    qputenv("PATH", savedPath);
    EXPECT_EQ(shown, OpenErrorText(31));
    EXPECT_FALSE(link.IsVisited());
}

TEST_F(LinkLabelTest, TooltipShowsTheTargetAndTheCursorIsAHand)
{
    EXPECT_EQ(link.toolTip(), QStringLiteral("https://zuvaltrin.example.org/"));
    // A second SetLink must replace the target and the tooltip together.
    link.SetLink(QStringLiteral("mailto:feedback@zuvaltrin.example.org"));
    EXPECT_EQ(link.toolTip(), QStringLiteral("mailto:feedback@zuvaltrin.example.org"));
    EXPECT_EQ(link.Target(), QStringLiteral("mailto:feedback@zuvaltrin.example.org"));
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
}

struct KeyCase
{
    const char* name;
    Qt::Key key;
    bool opens;
};

// The link that has the keyboard opens with Enter or Space, as a click
// opens it, and only then.
TEST_F(LinkLabelTest, EnterOrSpaceOpensTheLinkThatHasTheFocus)
{
    const std::vector<KeyCase> cases = {
        {"Return", Qt::Key_Return, true},
        {"Enter of the keypad", Qt::Key_Enter, true},
        {"Space", Qt::Key_Space, true},
        {"a letter", Qt::Key_A, false},
    };
    EXPECT_EQ(link.focusPolicy(), Qt::StrongFocus);
    for (const KeyCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The visited mark is how a row sees that the key opened the link, so it has to be clear
        // first. The launcher answers at once here, and no wait is needed.
        link.MarkVisited(false);
        link.setFocus();
        QTest::keyClick(&link, row.key);
        EXPECT_EQ(link.IsVisited(), row.opens);
    }
}

// A frame shows which link the keyboard has reached.
TEST_F(LinkLabelTest, TheFocusShowsOnTheLink)
{
    host.activateWindow();
    // A widget has the keyboard focus only in the active window; without this the hasFocus check
    // below would fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    link.clearFocus();
    const QImage without = link.grab().toImage();
    link.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(link.hasFocus());
    // The focus is the only thing the test changes between the two pictures, so a difference means
    // the label draws it.
    EXPECT_NE(link.grab().toImage(), without);
}

} // namespace
