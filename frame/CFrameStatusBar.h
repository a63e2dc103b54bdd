// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QStatusBar>

#include <array>

class QLabel;
struct KeyLocks;

// The message pane, which shows the prompt of the item under the pointer
// (nothing for an item without one) and otherwise the idle text, then the
// Caps, Num and Scroll Lock indicators, each showing its text while its lock
// is on.
class CFrameStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit CFrameStatusBar(QWidget* parent = nullptr);

    void ShowKeyLocks(const KeyLocks& locks);
    // An item is under the pointer; an empty prompt empties the pane.
    void ShowPrompt(const QString& prompt);
    // No item is: the idle text.
    void ShowIdle();

private:
    QLabel* MessagePane = nullptr;
    std::array<QLabel*, 3> Indicators{};
};
