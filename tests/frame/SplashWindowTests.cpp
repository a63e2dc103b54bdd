// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/CSplashWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks the splash window through its static methods: where it appears, that a second request
// keeps the first window, that disabling suppresses it, and that its timer rather than input ends
// it. The enable switch, the duration and the current window are not tied to a fixture, so they
// carry over between tests. SetUp therefore enables the splash, and TearDown disables it and
// deletes a window still open, so that the next test starts with none.
class SplashWindowTest : public testing::Test
{
protected:
    void SetUp() override { CSplashWindow::EnableSplash(true); }
    void TearDown() override
    {
        CSplashWindow::EnableSplash(false);
        // Deleting a null pointer does nothing, so tests that end without a splash need no check
        // here.
        delete CSplashWindow::Current();
    }

    static int SplashCount()
    {
        int count = 0;
        // The comparison adds 1 for a splash and 0 for other top-level widgets such as Owner. This
        // finds a second splash even if Current() does not report it.
        for (QWidget* window : QApplication::topLevelWidgets())
            count += qobject_cast<CSplashWindow*>(window) != nullptr;
        return count;
    }

    QWidget Owner;
};

TEST_F(SplashWindowTest, ShowsThePictureCentredOnTheScreen)
{
    CSplashWindow::ShowSplash(&Owner);
    const CSplashWindow* splash = CSplashWindow::Current();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(400, 379));
    const QRect screen = splash->screen()->geometry();
    // An odd height of 379 cannot be centred exactly on an even screen height, so the integer
    // centres may differ by one pixel.
    EXPECT_LE((splash->geometry().center() - screen.center()).manhattanLength(), 1);
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(SplashWindowTest, NeverTwoAtATime)
{
    CSplashWindow::ShowSplash(&Owner);
    const CSplashWindow* first = CSplashWindow::Current();
    CSplashWindow::ShowSplash(&Owner);
    EXPECT_EQ(CSplashWindow::Current(), first);
    EXPECT_EQ(SplashCount(), 1);
}

TEST_F(SplashWindowTest, NoneWhileDisabled)
{
    CSplashWindow::EnableSplash(false);
    CSplashWindow::ShowSplash(&Owner);
    EXPECT_EQ(CSplashWindow::Current(), nullptr);
    EXPECT_EQ(SplashCount(), 0);
}

TEST_F(SplashWindowTest, ClicksDontEndItButItsTimerDoes)
{
    using namespace std::chrono_literals;
    EXPECT_EQ(CSplashWindow::Duration(), 2300ms);
    // The same steps at a tenth of the time.
    CSplashWindow::SetDuration(230ms);
    QElapsedTimer clock;
    clock.start();
    CSplashWindow::ShowSplash(&Owner);
    CSplashWindow* splash = CSplashWindow::Current();
    ASSERT_NE(splash, nullptr);
    QTest::mouseClick(splash, Qt::LeftButton);
    QTest::keyClick(splash, Qt::Key_Escape);
    // Whatever they set going (a close, a deletion) has run.
    QCoreApplication::sendPostedEvents();
    // Outside an event loop the plain call above leaves deferred deletions queued, so they are
    // asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CSplashWindow::Current(), splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([] { return CSplashWindow::Current() == nullptr; }, 3000));
    // The clock started before the splash, so it covers the whole 230 ms; one millisecond is
    // allowed for rounding.
    EXPECT_GE(clock.elapsed(), 229);
    // The duration outlasts this test, so the normal value is put back for later ones.
    CSplashWindow::SetDuration(2300ms);
    EXPECT_EQ(SplashCount(), 0);
    // Gone, it allows the next one.
    CSplashWindow::ShowSplash(&Owner);
    EXPECT_NE(CSplashWindow::Current(), nullptr);
}

} // namespace
