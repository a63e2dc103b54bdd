// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/CFrameInputFilter.h"

#include "settings/CGameOptions.h"
#include "sound/CAudio.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace {

// Watches the whole application's events and turns the few that concern the main window into
// signals, waking the sound device on the way. The constructor installs the object on the
// application, so eventFilter sees events before their receivers do. It hands them on, except F1,
// which it keeps. The window, board and toolbar are recognised by address, so they must outlive
// the filter.
bool IsHelpKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_F1 && key.modifiers() == Qt::NoModifier;
}

bool IsLockKey(int key)
{
    return key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock;
}

} // namespace

CFrameInputFilter::CFrameInputFilter(const QWidget& window, const QWidget& board, const QToolBar& toolBar,
                                     const CGameOptions& options, CAudio& audio)
    : Window(window), Board(board), ToolBar(toolBar), Options(options), Audio(audio)
{
    qApp->installEventFilter(this);
}

// The player's input comes just before a sound may be asked for; a device
// woken only then would lose the sound's first milliseconds. Pointer motion
// counts over the board only.
void CFrameInputFilter::WakeSoundOnInput(const QObject* watched, int type) const
{
    if (!Options.OnSound || Options.Mute)
        return;
    const bool pressed = type == QEvent::MouseButtonPress || type == QEvent::KeyPress;
    const bool overBoard = type == QEvent::MouseMove && watched == &Board;
    // The type test must precede the cast, since native windows and other plain objects pass here
    // too. A dialog is its own window(), so input in it doesn't count.
    if ((pressed && watched->isWidgetType() && static_cast<const QWidget*>(watched)->window() == &Window) || overBoard)
        Audio.WakeOnInput();
}

bool CFrameInputFilter::IsToolbarButton(const QObject* object) const
{
    return object->parent() == &ToolBar && qobject_cast<const QToolButton*>(object);
}

bool CFrameInputFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Done before the switch, so that F1, which returns early, wakes the sound as well.
    WakeSoundOnInput(watched, event->type());
    switch (event->type()) {
    case QEvent::Expose:
        // The handle is null until the native window exists, and then matches nothing.
        if (watched == Window.windowHandle())
            emit WindowExposed();
        break;
    case QEvent::MouseButtonPress:
        if (watched == &Board)
            emit BoardInput();
        break;
    // A button without a prompt reports neither entering nor leaving.
    case QEvent::Enter:
        if (IsToolbarButton(watched))
            emit ToolbarButtonEntered(static_cast<QWidget*>(watched)->statusTip());
        break;
    case QEvent::Leave:
        if (IsToolbarButton(watched))
            emit ToolbarButtonLeft();
        break;
    case QEvent::Hide:
        if (qobject_cast<QMenu*>(watched))
            emit MenuHidden();
        break;
    case QEvent::KeyPress:
        if (IsHelpKey(*static_cast<QKeyEvent*>(event))) {
            emit HelpRequested();
            // Stops F1 before any widget gets it, and before it could count as board input.
            return true;
        }
        if (watched == &Board)
            emit BoardInput();
        // One key press can pass here more than once, at the native window and again at the
        // widget, so receivers should read the lock state rather than flip their own.
        if (IsLockKey(static_cast<QKeyEvent*>(event)->key()))
            emit LockKeyChanged();
        break;
    case QEvent::KeyRelease:
        if (IsLockKey(static_cast<QKeyEvent*>(event)->key()))
            emit LockKeyChanged();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
