// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QToolBar>

class QAction;

// The eight slots of toolbar BitmapId::ToolBar: New, Open, Save, a
// separator, Undo, the sound toggle, a separator, About. The pictures stay;
// the command ids, prompts and tooltips follow the interface language.
class CFrameToolBar : public QToolBar
{
    Q_OBJECT

public:
    static constexpr int kSlotCount = 8;

    explicit CFrameToolBar(QWidget* parent = nullptr);

    // `language` is 0, 1 or 2.
    void SetLanguage(int language);

private:
    void NameButton(QAction* action, int button, int language);
};
