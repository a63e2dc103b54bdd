// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/CFrameWindowState.h"

#include "frame/CentreOnScreen.h"

#include "frame/CMainFrame.h"
#include "framework/ImageResources.h"
#include "game/CZuvaltrinDoc.h"
#include "resources/DeploymentData.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"
#include "sound/CBackgroundMusic.h"
#include "view/CZuvaltrinView.h"

#include <QLayout>
#include <QSystemTrayIcon>
#include <QTimerEvent>

#include <utility>

namespace {

// A window manager takes a minimised window away within a few frames.
constexpr int kMinimiseAnswerMs = 400;

} // namespace

CFrameWindowState::CFrameWindowState(CMainFrame& frame, const CGameOptions& options, CZuvaltrinDoc& document,
                                     CBackgroundMusic& music, CZuvaltrinView& view)
    : QObject(&frame), Frame(frame), Options(options), Document(document), Music(music), BoardView(view)
{
}

void CFrameWindowState::TrayNotify(bool add)
{
    if (!add) {
        delete TrayIcon;
        TrayIcon = nullptr;
        return;
    }
    if (!TrayIcon) {
        TrayIcon = new QSystemTrayIcon(LoadIcon(IconId::Application), this);
        TrayIcon->setToolTip(QStringLiteral("Zuvaltrin v ") + QLatin1String(Deployment::Version));
        connect(TrayIcon, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) { OnTrayActivated(reason); });
    }
    TrayIcon->show();
}

bool CFrameWindowState::CanHideToTray() const
{
    return Options.IconOnTray && TrayIcon && Frame.SystemTrayAvailable();
}

void CFrameWindowState::OnTrayActivated(int reason)
{
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::Context)
        return;
    Frame.showNormal();
    Frame.raise();
    Frame.activateWindow();
    BoardView.update();
    Music.OnTrayClicked();
}

void CFrameWindowState::OnBossKey()
{
    if (!Options.BossKey)
        return;
    // Without a tray icon nothing could bring a hidden window back, so the
    // window is minimised instead; once it has gone, the game goes on as
    // behind the tray icon, its clock counting.
    if (CanHideToTray()) {
        Music.OnBossKey();
        Frame.hide();
    } else {
        HiddenByBossKey = true;
        Frame.showMinimized();
    }
}

// The window with its frame is CMainFrame::kSize while that leaves the board
// its full layout; a frame or bars that take more make the window larger.
void CFrameWindowState::FitIntoFrame()
{
    Frame.layout()->activate();
    const QSize bars = Frame.size() - BoardView.size();
    const QSize client =
        CMainFrame::kSize.shrunkBy(Frame.WindowFrameMargins()).expandedTo(CZuvaltrinView::kFullLayout + bars);
    if (Frame.minimumSize() != client || Frame.maximumSize() != client)
        Frame.setFixedSize(client);
}

// Only leaving or entering the minimised state counts; a maximised window
// restored keeps its stretch of play time.
void CFrameWindowState::OnWindowStateChange(bool wasMinimised)
{
    if (Frame.isMinimized() && !wasMinimised)
        OnMinimiseAsked();
    else if (!Frame.isMinimized() && wasMinimised)
        OnMinimiseEnded();
}

void CFrameWindowState::OnMinimiseAsked()
{
    if (Frame.WindowLeftScreen())
        OnWindowMinimised();
    else
        MinimiseAnswer.start(kMinimiseAnswerMs, this);
}

void CFrameWindowState::OnWindowExposure()
{
    FitIntoFrame();
    // Now the window manager's frame is known: its title bar stays on the screen.
    if (!Frame.isMinimized())
        KeepOnScreen(Frame);
    if (MinimiseAnswer.isActive() && Frame.isMinimized() && Frame.WindowLeftScreen()) {
        MinimiseAnswer.stop();
        OnWindowMinimised();
    }
}

void CFrameWindowState::OnMinimiseUnanswered()
{
    MinimiseAnswer.stop();
    if (Frame.isMinimized() && !Minimised)
        Frame.setWindowState(Frame.windowState() & ~Qt::WindowMinimized);
}

void CFrameWindowState::OnMinimiseEnded()
{
    MinimiseAnswer.stop();
    const bool bossKey = std::exchange(HiddenByBossKey, false);
    if (!Minimised)
        return;
    if (bossKey) {
        Minimised = false;
        Music.OnTrayClicked();
    } else {
        OnWindowRestored();
    }
}

void CFrameWindowState::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == MinimiseAnswer.timerId())
        OnMinimiseUnanswered();
    else
        QObject::timerEvent(event);
}

void CFrameWindowState::OnWindowMinimised()
{
    Minimised = true;
    if (HiddenByBossKey) {
        Music.OnBossKey();
        return;
    }
    Document.BankPlayTime();
    BoardView.PauseTimers(true);
    Music.OnWindowMinimised();
    // Deferred: showMinimized() shows the window again after this change.
    if (CanHideToTray())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (Frame.isMinimized())
                    Frame.hide();
            },
            Qt::QueuedConnection);
}

void CFrameWindowState::OnWindowRestored()
{
    Minimised = false;
    Document.ResumePlayTime();
    BoardView.PauseTimers(false);
    Music.OnWindowRestored();
}
