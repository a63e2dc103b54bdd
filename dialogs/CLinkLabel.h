// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "dialogs/OpenLink.h"

#include <QBasicTimer>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

// A text of a dialog that works as a web link: coloured as one (hovered,
// visited, not yet opened), underlined as its mode says, a pointing hand and
// a tooltip with its target, which a click opens. Tab reaches it, a focus
// frame shows it has the keyboard, and Enter or Space opens it too.
class CLinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CLinkLabel(QWidget* parent = nullptr);

    // Takes the place of the dialog's text `id`, with its text as the target
    // until SetLink gives another. False when there is no such control.
    bool Attach(QWidget& dialog, int id);

    void SetLink(const QString& url);
    void MarkVisited(bool visited);
    // 1 always underlined, -1 while the pointer is over it, else never.
    void SetUnderlineMode(int mode);
    // With AutoFit the label takes the size of its text: a centred one keeps
    // its centre, a right-aligned one its right edge, any other its left.
    void FitToText();
    void SetLauncher(LinkLauncher launcher) { Launcher = std::move(launcher); }

    const QString& Target() const { return TheTarget; }
    bool IsHovering() const { return Hovering; }
    bool IsVisited() const { return Visited; }
    QColor TextColor() const;

    QColor NormalColor{0, 0, 238};
    QColor VisitedColor{85, 26, 139};
    QColor HoverColor{255, 0, 0};
    bool AutoFit = true;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void TakeFont();
    void UpdateLook();
    void OnClicked();
    void OnOpened(int result);

    bool Hovering = false;
    bool Visited = false;
    bool Opening = false;
    int UnderlineMode = -1;
    QString TheTarget;
    QFont UnderlinedFont;
    QFont PlainFont;
    QBasicTimer HoverTimer;
    LinkLauncher Launcher;
};
