// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "framework/CCmdTarget.h"
#include "framework/CMessageHandler.h"
#include "sound/CSoundGate.h"

#include <QMainWindow>
#include <QSize>
#include <QStringList>

#include <memory>

class CAudio;
class CBackgroundMusic;
class CCommandRouter;
class CDocumentDialogs;
class CDocumentPrompts;
class CFrameCommands;
class CFrameInputFilter;
class CFrameStatusBar;
class CFrameToolBar;
class CFrameWindowState;
class CGameOptions;
class CLanguageMenu;
class CProfile;
class CSkin;
class CZuvaltrinDoc;
class CZuvaltrinView;

// The one top-level window: the menu of the interface language, the
// toolbar, the status bar and the board view, at a fixed size, and the close
// steps. What happens to the window as a whole is CFrameWindowState's, the
// commands' way to their targets CFrameCommands', and what only an
// application-wide event filter sees CFrameInputFilter's.
class CMainFrame : public QMainWindow, public CCmdTarget
{
    Q_OBJECT

public:
    // The window with the window manager's frame.
    static constexpr QSize kSize{700, 650};

    // Shows the splash first, then builds the view (central widget) drawn
    // with `skin`, toolbar, status bar, tray icon (if options.IconOnTray) and
    // the menu of options.Language. The music follows the window's moments.
    CMainFrame(CGameOptions& options, const CSkin& skin, CZuvaltrinDoc& document, CAudio& audio,
               CBackgroundMusic& music, CCommandRouter& router, CProfile& profile, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CZuvaltrinView& View();
    // The save-changes question and the open and save-as dialogs.
    CDocumentPrompts& Prompts();
    // The File menu's recent entries CommandId::FirstRecentFile.. (placeholder
    // grayed when empty).
    void SetRecentFiles(const QStringList& paths);
    // The run-time switch to options.Language: menu, then toolbar.
    void SwitchLanguage();
    void SetToolbarLanguage(int language);
    // Adds the tray icon (IconId::Application, the tooltip "Zuvaltrin v "
    // and the version) or deletes it.
    void TrayNotify(bool add);
    bool HasTrayIcon() const;
    // Runs the command table's update handlers for every button and item.
    void UpdateCommandUI();

    // Whether the desktop shows tray icons at all.
    virtual bool SystemTrayAvailable() const;
    // Whether the window is off the screen: a window manager has taken a
    // minimised window away. Without one, a minimised window stays.
    virtual bool WindowLeftScreen() const;
    // What the window manager's frame takes around the window.
    virtual QMargins WindowFrameMargins() const;

signals:
    void FilesDropped(const QStringList& paths);
    // F1 was pressed in this window or in any dialog.
    void HelpRequested();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateToolBar();
    void CreateStatusBar();
    void CreateInputFilter();
    void SetLanguageMenu();
    void SetCommandTable();
    void UpdateCaption();
    void UpdateKeyLocks();
    // The message pane: the prompt of the item under the pointer, nothing
    // for one without a prompt, the idle text once no item is.
    void ShowStatusTip(const QString& tip);

    CGameOptions& Options;
    CZuvaltrinDoc& Document;
    CAudio& Audio;
    CProfile& Profile;
    std::unique_ptr<CDocumentDialogs> Dialogs;
    CZuvaltrinView* BoardView = nullptr;
    CLanguageMenu* LanguageMenu = nullptr;
    CFrameStatusBar* StatusBar = nullptr;
    CFrameToolBar* ToolBar = nullptr;
    std::unique_ptr<CFrameCommands> Commands;
    CFrameWindowState* WindowState = nullptr;
    QStringList RecentFiles;
    // The framework's messages come up as message boxes over this window.
    CMessageHandler MessageBoxes;
    // Last, so it goes first: no event reaches it while the frame is torn down.
    std::unique_ptr<CFrameInputFilter> InputFilter;
    // The event sounds fall silent while this window is minimised or hidden,
    // and once it is gone.
    const CSoundGate SoundGate{Audio, [this] { return isVisible() && !isMinimized(); }};
};
