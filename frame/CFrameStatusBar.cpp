// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/CFrameStatusBar.h"

#include "frame/KeyLocks.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"

#include <QLabel>

namespace {

// Caps, Num and Scroll Lock.
constexpr std::array<int, 3> kIndicatorTextIds = {59137, 59138, 59139};

} // namespace

CFrameStatusBar::CFrameStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    // The window has one size.
    setSizeGripEnabled(false);
    MessagePane = new QLabel(LoadString(StringId::Idle), this);
    // Stretch 1 gives the message pane all the width the indicators leave.
    addWidget(MessagePane, 1);
    for (size_t i = 0; i < Indicators.size(); ++i) {
        auto* indicator = new QLabel(this);
        indicator->setAlignment(Qt::AlignCenter);
        indicator->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The pane keeps its width while the lock is off.
        const QString text = LoadString(kIndicatorTextIds[i]);
        // Eight pixels are added to the text's width: a text 30 pixels wide gets a pane of at
        // least 38.
        indicator->setMinimumWidth(indicator->fontMetrics().horizontalAdvance(text) + 8);
        addPermanentWidget(indicator);
        Indicators[i] = indicator;
    }
}

void CFrameStatusBar::ShowKeyLocks(const KeyLocks& locks)
{
    // The order must match kIndicatorTextIds, since one index picks the lock, its text and its
    // label.
    const std::array<bool, 3> on = {locks.Caps, locks.Num, locks.Scroll};
    for (size_t i = 0; i < Indicators.size(); ++i)
        Indicators[i]->setText(on[i] ? LoadString(kIndicatorTextIds[i]) : QString());
}

void CFrameStatusBar::ShowPrompt(const QString& prompt)
{
    // The text goes into the label rather than through showMessage(), so it has no timeout and
    // stays until the next ShowPrompt or ShowIdle.
    MessagePane->setText(prompt);
}

void CFrameStatusBar::ShowIdle()
{
    MessagePane->setText(LoadString(StringId::Idle));
}
