// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/CMainFrame.h"

#include "frame/CDocumentDialogs.h"
#include "frame/CentreOnScreen.h"
#include "frame/CFrameCommands.h"
#include "frame/CFrameInputFilter.h"
#include "frame/CFrameStatusBar.h"
#include "frame/CFrameToolBar.h"
#include "frame/CFrameWindowState.h"
#include "frame/CLanguageMenu.h"
#include "frame/CommandActions.h"
#include "frame/CSplashWindow.h"
#include "frame/KeyLocks.h"
#include "frame/MenuTemplates.h"
#include "framework/CCmdUI.h"
#include "framework/CProfile.h"
#include "framework/GamePalette.h"
#include "framework/InterfaceLanguage.h"
#include "framework/Resources.h"
#include "game/CZuvaltrinDoc.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"
#include "sound/CAudio.h"
#include "view/CZuvaltrinView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QSystemTrayIcon>
#include <QWindow>

namespace {

const char* const kBarStateSection = "ToolBars";
const char* const kBarStateEntry = "State";

QStringList LocalFiles(const QMimeData* data)
{
    QStringList paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    return paths;
}

} // namespace

CMainFrame::CMainFrame(CGameOptions& options, const CSkin& skin, CZuvaltrinDoc& document, CAudio& audio,
                       CBackgroundMusic& music, CCommandRouter& router, CProfile& profile, QWidget* parent)
    : QMainWindow(parent), Options(options), Document(document), Audio(audio), Profile(profile),
      Dialogs(std::make_unique<CDocumentDialogs>(this)),
      MessageBoxes([this](const QString& text) { QMessageBox::warning(this, LoadString(StringId::AppTitle), text); })
{
    CSplashWindow::ShowSplash(this);
    BoardView = new CZuvaltrinView(document, options, skin, this);
    BoardView->SetEventSounds(Audio);
    setCentralWidget(BoardView);
    // The board takes the keys from the start: the arrows, Space, Enter, Escape.
    BoardView->setFocus();
    setFixedSize(kSize);
    CentreOnScreen(*this);
    CreateToolBar();
    CreateStatusBar();
    Commands = std::make_unique<CFrameCommands>(router, *ToolBar);
    WindowState = new CFrameWindowState(*this, options, document, music, *BoardView);
    if (Options.IconOnTray)
        TrayNotify(true);
    SetLanguageMenu();
    SetToolbarLanguage(Options.Language);
    SetCommandTable();
    Commands->AddAccelerators(*this);
    setAcceptDrops(true);
    // The toolbar's own context menu would offer to hide a bar without a name.
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(BoardView, &CZuvaltrinView::BossKeyPressed, WindowState, &CFrameWindowState::OnBossKey);
    CreateInputFilter();
    connect(&Document, &CDocument::TitleChanged, this, &CMainFrame::UpdateCaption);
    // Pointer motion over the board wakes the sound device, so the sound of
    // the click that follows starts whole.
    BoardView->setMouseTracking(true);
    UpdateCaption();
    UpdateKeyLocks();
    UpdateCommandUI();
}

CMainFrame::~CMainFrame() = default;

CZuvaltrinView& CMainFrame::View()
{
    return *BoardView;
}

CDocumentPrompts& CMainFrame::Prompts()
{
    return *Dialogs;
}

void CMainFrame::CreateToolBar()
{
    ToolBar = new CFrameToolBar(this);
    ToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    // Its grip is easily dragged by accident, and floating it lay over the
    // board and the status bar: it moves only from one edge to another.
    ToolBar->setFloatable(false);
    // The buttons' pictures were drawn for a light bar.
    KeepGamePalette(*ToolBar);
    addToolBar(Qt::TopToolBarArea, ToolBar);
    // Docked at a side it takes the view's width: the window grows so the
    // board keeps its full layout, once the layout has settled.
    connect(
        ToolBar, &QToolBar::orientationChanged, this, [this] { WindowState->FitIntoFrame(); }, Qt::QueuedConnection);
    connect(ToolBar, &QToolBar::actionTriggered, this,
            [this](QAction* action) { Commands->Dispatch(ActionCommandId(action)); });
}

void CMainFrame::CreateStatusBar()
{
    StatusBar = new CFrameStatusBar(this);
    setStatusBar(StatusBar);
}

// F1, lock keys and presses on the board reach the frame wherever the focus is.
void CMainFrame::CreateInputFilter()
{
    InputFilter = std::make_unique<CFrameInputFilter>(*this, *BoardView, *ToolBar, Options, Audio);
    const CFrameInputFilter* filter = InputFilter.get();
    connect(filter, &CFrameInputFilter::HelpRequested, this, &CMainFrame::HelpRequested);
    connect(filter, &CFrameInputFilter::WindowExposed, WindowState, &CFrameWindowState::OnWindowExposure);
    connect(filter, &CFrameInputFilter::LockKeyChanged, this, &CMainFrame::UpdateKeyLocks);
    // After the view has handled the press or key (a move may end a game).
    connect(filter, &CFrameInputFilter::BoardInput, this, &CMainFrame::UpdateCommandUI, Qt::QueuedConnection);
    connect(filter, &CFrameInputFilter::ToolbarButtonEntered, StatusBar, &CFrameStatusBar::ShowPrompt);
    connect(filter, &CFrameInputFilter::ToolbarButtonLeft, this, [this] { ShowStatusTip(QString()); });
    // Once the last menu has closed.
    connect(
        filter, &CFrameInputFilter::MenuHidden, this, [this] { ShowStatusTip(QString()); }, Qt::QueuedConnection);
}

void CMainFrame::SetCommandTable()
{
    OnCommand(CommandId::Exit, LastOfRange(CommandId::Exit), [this] { close(); });
    OnCommand(CommandId::ToggleToolBar, LastOfRange(CommandId::ToggleToolBar), [this] {
        ToolBar->setVisible(ToolBar->isHidden());
        WindowState->FitIntoFrame();
    });
    OnUpdateCommand(CommandId::ToggleToolBar, LastOfRange(CommandId::ToggleToolBar),
                    [this](CCmdUI& ui) { ui.SetCheck(!ToolBar->isHidden()); });
    OnCommand(CommandId::ToggleStatusBar, LastOfRange(CommandId::ToggleStatusBar), [this] {
        StatusBar->setVisible(StatusBar->isHidden());
        WindowState->FitIntoFrame();
    });
    OnUpdateCommand(CommandId::ToggleStatusBar, LastOfRange(CommandId::ToggleStatusBar),
                    [this](CCmdUI& ui) { ui.SetCheck(!StatusBar->isHidden()); });
}

// The new menu replaces the old one, which goes once the command that may
// have come from it has returned. Qt keeps no default menu beside it. Qt's
// own buttons and dialogs, and the framework's messages, switch with the menus.
void CMainFrame::SetLanguageMenu()
{
    SetInterfaceLanguage(KnownLanguage(Options.Language));
    LanguageMenu = new CLanguageMenu(ForLanguage(MenuId::Main, KnownLanguage(Options.Language)), RecentFiles, this);
    connect(LanguageMenu, &CLanguageMenu::PopupAboutToShow, this, [this] { UpdateCommandUI(); });
    connect(LanguageMenu, &QMenuBar::triggered, this,
            [this](QAction* action) { Commands->Dispatch(ActionCommandId(action)); });
    Commands->SetMenu(*LanguageMenu);
    setMenuBar(LanguageMenu);
}

void CMainFrame::SetRecentFiles(const QStringList& paths)
{
    RecentFiles = paths;
    LanguageMenu->SetRecentFiles(paths);
}

void CMainFrame::SwitchLanguage()
{
    SetLanguageMenu();
    SetToolbarLanguage(Options.Language);
    BoardView->NameDisplays();
    UpdateCommandUI();
}

void CMainFrame::SetToolbarLanguage(int language)
{
    ToolBar->SetLanguage(KnownLanguage(language));
}

void CMainFrame::UpdateCommandUI()
{
    Commands->Update();
}

void CMainFrame::UpdateCaption()
{
    setWindowTitle(Document.GetTitle() + QStringLiteral(" - ") + LoadStringField(StringId::Document, 0));
}

void CMainFrame::UpdateKeyLocks()
{
    if (const std::optional<KeyLocks> locks = ReadKeyLocks())
        StatusBar->ShowKeyLocks(*locks);
}

void CMainFrame::ShowStatusTip(const QString& tip)
{
    // Menus report leaving an item and entering one without a prompt alike;
    // while one is open, both leave the pane empty.
    if (!tip.isEmpty() || QApplication::activePopupWidget())
        StatusBar->ShowPrompt(tip);
    else
        StatusBar->ShowIdle();
}

void CMainFrame::TrayNotify(bool add)
{
    WindowState->TrayNotify(add);
}

bool CMainFrame::HasTrayIcon() const
{
    return WindowState->HasTrayIcon();
}

bool CMainFrame::SystemTrayAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

QMargins CMainFrame::WindowFrameMargins() const
{
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

bool CMainFrame::WindowLeftScreen() const
{
    return !windowHandle() || !windowHandle()->isExposed();
}

bool CMainFrame::event(QEvent* event)
{
    if (event->type() != QEvent::StatusTip)
        return QMainWindow::event(event);
    ShowStatusTip(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        UpdateKeyLocks();
    else if (event->type() == QEvent::WindowStateChange)
        WindowState->OnWindowStateChange(static_cast<QWindowStateChangeEvent*>(event)->oldState()
                                         & Qt::WindowMinimized);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    Profile.WriteProfileString(QString::fromLatin1(kBarStateSection), QString::fromLatin1(kBarStateEntry),
                               QString::fromLatin1(saveState().toBase64()));
    const bool hadTrayIcon = HasTrayIcon();
    TrayNotify(false);
    if (Document.SaveModified()) {
        event->accept();
        return;
    }
    event->ignore();
    if (hadTrayIcon)
        TrayNotify(true);
}

// The command table is complete once the window is shown.
void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    UpdateCommandUI();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QStringList paths = LocalFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    emit FilesDropped(paths);
}
