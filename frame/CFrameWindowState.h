// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QBasicTimer>
#include <QObject>

class CBackgroundMusic;
class CGameOptions;
class CMainFrame;
class CZuvaltrinDoc;
class CZuvaltrinView;
class QSystemTrayIcon;

// What happens to the frame's window as a whole: the tray icon, hiding on
// minimise, the boss key, the play clock and the music following the
// window, and the window's one size.
class CFrameWindowState : public QObject
{
    Q_OBJECT

public:
    CFrameWindowState(CMainFrame& frame, const CGameOptions& options, CZuvaltrinDoc& document, CBackgroundMusic& music,
                      CZuvaltrinView& view);

    // Adds the tray icon (IconId::Application, the tooltip "Zuvaltrin v "
    // and the version) or deletes it.
    void TrayNotify(bool add);
    bool HasTrayIcon() const { return TrayIcon != nullptr; }
    void OnBossKey();
    // The window entered or left the minimised state.
    void OnWindowStateChange(bool wasMinimised);
    void OnWindowExposure();
    // The outer window, frame included, keeps its one size: the client area
    // is what the window manager's frame leaves of it.
    void FitIntoFrame();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // A tray icon that can bring a hidden window back.
    bool CanHideToTray() const;
    // A minimise counts once the window has left the screen; one that no
    // window manager answers is taken back, as if it never happened.
    void OnMinimiseAsked();
    void OnMinimiseUnanswered();
    void OnMinimiseEnded();
    void OnWindowMinimised();
    void OnWindowRestored();
    void OnTrayActivated(int reason);

    CMainFrame& Frame;
    const CGameOptions& Options;
    CZuvaltrinDoc& Document;
    CBackgroundMusic& Music;
    CZuvaltrinView& BoardView;
    QSystemTrayIcon* TrayIcon = nullptr;
    // Runs from a minimise request until the window leaves the screen.
    QBasicTimer MinimiseAnswer;
    bool Minimised = false;
    // The boss key minimised the window for want of a tray icon.
    bool HiddenByBossKey = false;
};
