// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "framework/CCmdTarget.h"
#include "framework/CMessageHandler.h"
#include "sound/CSoundGate.h"

#include <QBasicTimer>
#include <QEvent>
#include <QMainWindow>
#include <QStringList>

#include <memory>

class CAudio;
class CBackgroundMusic;
class CCommandRouter;
class CDocumentDialogs;
class CDocumentPrompts;
class CFrameStatusBar;
class CFrameToolBar;
class CGameOptions;
class CLanguageMenu;
class CProfile;
class CSkin;
class CZuvaltrinDoc;
class CZuvaltrinView;
class QAction;
class QSystemTrayIcon;

// The one top-level window: the menu of the interface language, the
// toolbar, the status bar and the board view, at a fixed size. It owns what
// happens to the window as a whole: the tray icon, hiding on minimise, the
// boss key, music and play clock following the window, and the close steps.
class CMainFrame : public QMainWindow, public CCmdTarget
{
    Q_OBJECT

public:
    // Shows the splash first, then builds the view (central widget) drawn
    // with `skin`, toolbar, status bar, tray icon (if options.IconOnTray) and
    // the menu of options.Language. The music follows the window's moments.
    CMainFrame(CGameOptions& options, const CSkin& skin, CZuvaltrinDoc& document, CAudio& audio,
               CBackgroundMusic& music, CCommandRouter& router, CProfile& profile, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CZuvaltrinView& View();
    // The save-changes question and the open and save-as dialogs.
    CDocumentPrompts& Prompts();
    // The File menu's recent entries 57616.. (placeholder grayed when empty).
    void SetRecentFiles(const QStringList& paths);
    // The run-time switch to options.Language: menu, then toolbar.
    void SwitchLanguage();
    void SetToolbarLanguage(int language);
    // Adds the tray icon (icon 128, tooltip "Zuvaltrin v " and the version) or deletes it.
    void TrayNotify(bool add);
    bool HasTrayIcon() const { return TrayIcon != nullptr; }
    // Runs the command table's update handlers for every button and item.
    void UpdateCommandUI();

signals:
    void FilesDropped(const QStringList& paths);
    // F1 was pressed in this window or in any dialog.
    void HelpRequested();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    // Whether the desktop shows tray icons at all.
    virtual bool SystemTrayAvailable() const;
    // Whether the window is off the screen: a window manager has taken a
    // minimised window away. Without one, a minimised window stays.
    virtual bool WindowLeftScreen() const;
    // What the window manager's frame takes around the window.
    virtual QMargins WindowFrameMargins() const;

private:
    void CreateToolBar();
    void CreateStatusBar();
    void CreateAccelerators();
    void SetLanguageMenu();
    void SetCommandTable();
    void DispatchCommand(int id);
    void ApplyCommandUI(QAction* action);
    void UpdateCaption();
    void UpdateKeyLocks();
    // The message pane: the prompt of the item under the pointer, nothing
    // for one without a prompt, the idle text once no item is.
    void ShowStatusTip(const QString& tip);
    bool IsToolbarButton(const QObject* object) const;
    // A tray icon that can bring a hidden window back.
    bool CanHideToTray() const;
    // The outer window, frame included, keeps its one size: the client area
    // is what the window manager's frame leaves of it.
    void FitIntoFrame();
    // A minimise counts once the window has left the screen; one that no
    // window manager answers is taken back, as if it never happened.
    void OnMinimiseAsked();
    void OnWindowExposure();
    void OnMinimiseUnanswered();
    void OnMinimiseEnded();
    void OnWindowMinimised();
    void OnWindowRestored();
    void OnTrayActivated(int reason);
    void OnBossKey();
    // Input on this window wakes the sound device (while sounds may play).
    void WakeSoundOnInput(const QObject* watched, QEvent::Type type);

    CGameOptions& Options;
    CZuvaltrinDoc& Document;
    CAudio& Audio;
    CBackgroundMusic& Music;
    CCommandRouter& Router;
    CProfile& Profile;
    std::unique_ptr<CDocumentDialogs> Dialogs;
    CZuvaltrinView* BoardView = nullptr;
    CLanguageMenu* LanguageMenu = nullptr;
    CFrameStatusBar* StatusBar = nullptr;
    CFrameToolBar* ToolBar = nullptr;
    QSystemTrayIcon* TrayIcon = nullptr;
    QStringList RecentFiles;
    // The framework's messages come up as message boxes over this window.
    CMessageHandler MessageBoxes;
    // Runs from a minimise request until the window leaves the screen.
    QBasicTimer MinimiseAnswer;
    bool Minimised = false;
    // The boss key minimised the window for want of a tray icon.
    bool HiddenByBossKey = false;
    // The event sounds fall silent while this window is minimised or hidden,
    // and once it is gone.
    const CSoundGate SoundGate{Audio, [this] { return isVisible() && !isMinimized(); }};
};
