// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QObject>

class CAudio;
class CGameOptions;
class QToolBar;
class QWidget;

// An application-wide event filter for what only one can see: input on any
// widget of the frame's window (it wakes the sound device before a sound
// may be asked for), F1 and the lock keys pressed in any window, the
// board's own presses and keys, toolbar buttons entered and left, a menu
// closing, and the frame's window exposed. F1 is no shortcut of the frame's
// because a modal dialog shadows those, and the help is wanted over every
// dialog too.
class CFrameInputFilter : public QObject
{
    Q_OBJECT

public:
    // Installs itself on the application; `window` is the frame, which
    // outlives the filter.
    CFrameInputFilter(const QWidget& window, const QWidget& board, const QToolBar& toolBar, const CGameOptions& options,
                      CAudio& audio);

signals:
    void HelpRequested();
    void LockKeyChanged();
    // A press or key reached the board.
    void BoardInput();
    // A toolbar button under the pointer, with its prompt; none any more.
    void ToolbarButtonEntered(const QString& prompt);
    void ToolbarButtonLeft();
    void MenuHidden();
    void WindowExposed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WakeSoundOnInput(const QObject* watched, int type) const;
    bool IsToolbarButton(const QObject* object) const;

    const QWidget& Window;
    const QWidget& Board;
    const QToolBar& ToolBar;
    const CGameOptions& Options;
    CAudio& Audio;
};
