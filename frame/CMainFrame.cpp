// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/CMainFrame.h"

#include "frame/CDocumentDialogs.h"
#include "frame/CentreOnScreen.h"
#include "frame/CFrameStatusBar.h"
#include "frame/CFrameToolBar.h"
#include "frame/CLanguageMenu.h"
#include "frame/CommandActions.h"
#include "frame/CSplashWindow.h"
#include "frame/KeyLocks.h"
#include "frame/MenuTemplates.h"
#include "framework/CClock.h"
#include "framework/CCmdUI.h"
#include "framework/CCommandRouter.h"
#include "framework/CProfile.h"
#include "framework/ImageResources.h"
#include "framework/InterfaceLanguage.h"
#include "framework/Resources.h"
#include "game/CZuvaltrinDoc.h"
#include "resources/DeploymentData.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"
#include "sound/CBackgroundMusic.h"
#include "sound/CAudio.h"
#include "view/CZuvaltrinView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTimerEvent>
#include <QToolButton>
#include <QWindow>

#include <utility>

namespace {

constexpr int kFrameWidth = 700;
constexpr int kFrameHeight = 650;
// A window manager takes a minimised window away within a few frames.
constexpr int kMinimiseAnswerMs = 400;
const QString kTrayTooltip = QStringLiteral("Zuvaltrin v ") + QLatin1String(Deployment::Version);
const char* const kBarStateSection = "ToolBars";
const char* const kBarStateEntry = "State";

struct Accelerator
{
    QKeyCombination Key;
    int Id;
};

// One table for every language: the framework's own New, Open and Save ids,
// and Undo's key.
const Accelerator kAccelerators[] = {
    {Qt::CTRL | Qt::Key_N, CommandId::FileNew},
    {Qt::CTRL | Qt::Key_O, CommandId::FileOpen},
    {Qt::CTRL | Qt::Key_S, CommandId::FileSave},
    {Qt::CTRL | Qt::Key_Z, CommandId::UndoKey},
};

bool IsHelpKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_F1 && key.modifiers() == Qt::NoModifier;
}

bool IsLockKey(int key)
{
    return key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock;
}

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
    : QMainWindow(parent), Options(options), Document(document), Audio(audio), Music(music), Router(router),
      Profile(profile), Dialogs(std::make_unique<CDocumentDialogs>(this)),
      MessageBoxes([this](const QString& text) { QMessageBox::warning(this, LoadString(StringId::AppTitle), text); })
{
    CSplashWindow::ShowSplash(this);
    BoardView = new CZuvaltrinView(document, options, skin, this);
    BoardView->SetEventSounds(Audio);
    setCentralWidget(BoardView);
    // The board takes the keys from the start: the arrows, Space, Enter, Escape.
    BoardView->setFocus();
    setFixedSize(kFrameWidth, kFrameHeight);
    CentreOnScreen(*this);
    CreateToolBar();
    CreateStatusBar();
    if (Options.IconOnTray)
        TrayNotify(true);
    SetLanguageMenu();
    SetToolbarLanguage(Options.Language);
    SetCommandTable();
    CreateAccelerators();
    setAcceptDrops(true);
    // The toolbar's own context menu would offer to hide a bar without a name.
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(BoardView, &CZuvaltrinView::BossKeyPressed, this, &CMainFrame::OnBossKey);
    // Lock keys and presses on the board reach the frame wherever the focus is.
    qApp->installEventFilter(this);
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
    addToolBar(Qt::TopToolBarArea, ToolBar);
    connect(ToolBar, &QToolBar::actionTriggered, this,
            [this](QAction* action) { DispatchCommand(ActionCommandId(action)); });
}

void CMainFrame::CreateStatusBar()
{
    StatusBar = new CFrameStatusBar(this);
    setStatusBar(StatusBar);
}

void CMainFrame::CreateAccelerators()
{
    for (const Accelerator& accelerator : kAccelerators) {
        auto* shortcut = new QShortcut(QKeySequence(accelerator.Key), this);
        connect(shortcut, &QShortcut::activated, this, [this, id = accelerator.Id] { DispatchCommand(id); });
    }
}

void CMainFrame::SetCommandTable()
{
    OnCommand(CommandId::Exit, LastOfRange(CommandId::Exit), [this] { close(); });
    OnCommand(CommandId::ToggleToolBar, LastOfRange(CommandId::ToggleToolBar), [this] {
        ToolBar->setVisible(ToolBar->isHidden());
        FitIntoFrame();
    });
    OnUpdateCommand(CommandId::ToggleToolBar, LastOfRange(CommandId::ToggleToolBar),
                    [this](CCmdUI& ui) { ui.SetCheck(!ToolBar->isHidden()); });
    OnCommand(CommandId::ToggleStatusBar, LastOfRange(CommandId::ToggleStatusBar), [this] {
        StatusBar->setVisible(StatusBar->isHidden());
        FitIntoFrame();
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
            [this](QAction* action) { DispatchCommand(ActionCommandId(action)); });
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

void CMainFrame::DispatchCommand(int id)
{
    Router.Dispatch(id);
    UpdateCommandUI();
}

void CMainFrame::UpdateCommandUI()
{
    for (QAction* action : LanguageMenu->CommandActions())
        ApplyCommandUI(action);
    for (QAction* action : ToolBar->actions())
        if (ActionCommandId(action) != 0)
            ApplyCommandUI(action);
}

void CMainFrame::ApplyCommandUI(QAction* action)
{
    CCmdUI ui(ActionCommandId(action));
    Router.Update(ui);
    action->setEnabled(ui.Enabled);
    // An item becomes a toggle once its update handler checks it.
    if (ui.Check)
        action->setCheckable(true);
    if (action->isCheckable())
        action->setChecked(ui.Check != 0);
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

bool CMainFrame::IsToolbarButton(const QObject* object) const
{
    return object->parent() == ToolBar && qobject_cast<const QToolButton*>(object);
}

void CMainFrame::TrayNotify(bool add)
{
    if (!add) {
        delete TrayIcon;
        TrayIcon = nullptr;
        return;
    }
    if (!TrayIcon) {
        TrayIcon = new QSystemTrayIcon(LoadIcon(IconId::Application), this);
        TrayIcon->setToolTip(kTrayTooltip);
        connect(TrayIcon, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) { OnTrayActivated(reason); });
    }
    TrayIcon->show();
}

bool CMainFrame::SystemTrayAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool CMainFrame::CanHideToTray() const
{
    return Options.IconOnTray && TrayIcon && SystemTrayAvailable();
}

void CMainFrame::OnTrayActivated(int reason)
{
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::Context)
        return;
    showNormal();
    raise();
    activateWindow();
    BoardView->update();
    Music.OnTrayClicked();
}

void CMainFrame::OnBossKey()
{
    if (!Options.BossKey)
        return;
    // Without a tray icon nothing could bring a hidden window back, so the
    // window is minimised instead; once it has gone, the game goes on as
    // behind the tray icon, its clock counting.
    if (CanHideToTray()) {
        Music.OnBossKey();
        hide();
    } else {
        HiddenByBossKey = true;
        showMinimized();
    }
}

// The window with its frame is 700 x 650 while that leaves the board its
// full layout; a frame or bars that take more make the window larger.
void CMainFrame::FitIntoFrame()
{
    layout()->activate();
    const QSize bars = size() - BoardView->size();
    const QSize client =
        QSize(kFrameWidth, kFrameHeight).shrunkBy(WindowFrameMargins()).expandedTo(CZuvaltrinView::kFullLayout + bars);
    if (minimumSize() != client || maximumSize() != client)
        setFixedSize(client);
}

QMargins CMainFrame::WindowFrameMargins() const
{
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

bool CMainFrame::WindowLeftScreen() const
{
    return !windowHandle() || !windowHandle()->isExposed();
}

void CMainFrame::OnMinimiseAsked()
{
    if (WindowLeftScreen())
        OnWindowMinimised();
    else
        MinimiseAnswer.start(kMinimiseAnswerMs, this);
}

void CMainFrame::OnWindowExposure()
{
    FitIntoFrame();
    if (MinimiseAnswer.isActive() && isMinimized() && WindowLeftScreen()) {
        MinimiseAnswer.stop();
        OnWindowMinimised();
    }
}

void CMainFrame::OnMinimiseUnanswered()
{
    MinimiseAnswer.stop();
    if (isMinimized() && !Minimised)
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

void CMainFrame::OnMinimiseEnded()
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

void CMainFrame::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == MinimiseAnswer.timerId())
        OnMinimiseUnanswered();
    else
        QMainWindow::timerEvent(event);
}

void CMainFrame::OnWindowMinimised()
{
    Minimised = true;
    if (HiddenByBossKey) {
        Music.OnBossKey();
        return;
    }
    Document.BankPlayTime();
    BoardView->PauseTimers(true);
    Music.OnWindowMinimised();
    // Deferred: showMinimized() shows the window again after this change.
    if (CanHideToTray())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isMinimized())
                    hide();
            },
            Qt::QueuedConnection);
}

void CMainFrame::OnWindowRestored()
{
    Minimised = false;
    Document.StartTime = Document.PlayClock().Now();
    BoardView->PauseTimers(false);
    Music.OnWindowRestored();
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
    if (event->type() == QEvent::ActivationChange) {
        UpdateKeyLocks();
        return;
    }
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Only leaving or entering the minimised state counts; a maximised
    // window restored keeps its stretch of play time.
    const bool wasMinimised = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    if (isMinimized() && !wasMinimised)
        OnMinimiseAsked();
    else if (!isMinimized() && wasMinimised)
        OnMinimiseEnded();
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

// The player's input comes just before a sound may be asked for; a device
// woken only then would lose the sound's first milliseconds.
void CMainFrame::WakeSoundOnInput(const QObject* watched, QEvent::Type type)
{
    if (!Options.OnSound || Options.Mute)
        return;
    const bool pressed = type == QEvent::MouseButtonPress || type == QEvent::KeyPress;
    const bool overBoard = type == QEvent::MouseMove && watched == BoardView;
    if ((pressed && watched->isWidgetType() && static_cast<const QWidget*>(watched)->window() == this) || overBoard)
        Audio.WakeOnInput();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    WakeSoundOnInput(watched, event->type());
    switch (event->type()) {
    case QEvent::Expose:
        if (watched == windowHandle())
            OnWindowExposure();
        break;
    case QEvent::MouseButtonPress:
        // After the view has handled the press or key (a move may end a game).
        if (watched == BoardView)
            QMetaObject::invokeMethod(
                this, [this] { UpdateCommandUI(); }, Qt::QueuedConnection);
        break;
    // A button without a prompt reports neither entering nor leaving.
    case QEvent::Enter:
        if (IsToolbarButton(watched))
            StatusBar->ShowPrompt(static_cast<QWidget*>(watched)->statusTip());
        break;
    case QEvent::Leave:
        if (IsToolbarButton(watched))
            ShowStatusTip(QString());
        break;
    // Once the last menu has closed.
    case QEvent::Hide:
        if (qobject_cast<QMenu*>(watched))
            QMetaObject::invokeMethod(
                this, [this] { ShowStatusTip(QString()); }, Qt::QueuedConnection);
        break;
    case QEvent::KeyPress:
        if (IsHelpKey(*static_cast<QKeyEvent*>(event))) {
            emit HelpRequested();
            return true;
        }
        if (watched == BoardView)
            QMetaObject::invokeMethod(
                this, [this] { UpdateCommandUI(); }, Qt::QueuedConnection);
        if (IsLockKey(static_cast<QKeyEvent*>(event)->key()))
            UpdateKeyLocks();
        break;
    case QEvent::KeyRelease:
        if (IsLockKey(static_cast<QKeyEvent*>(event)->key()))
            UpdateKeyLocks();
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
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
