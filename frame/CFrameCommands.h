// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class CCommandRouter;
class CFrameToolBar;
class CLanguageMenu;
class QAction;
class QWidget;

// Carries a command from a menu item, a toolbar button or an accelerator to
// the command targets, then brings every item's and button's state up to
// date from the targets' update handlers.
class CFrameCommands
{
public:
    CFrameCommands(CCommandRouter& router, const CFrameToolBar& toolBar);

    // Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+Z on `window`, the same in every
    // language.
    void AddAccelerators(QWidget& window);
    // The menu bar of the interface language, whose items are updated.
    void SetMenu(const CLanguageMenu& menu) { Menu = &menu; }
    void Dispatch(int id);
    void Update() const;

private:
    void Apply(QAction* action) const;

    CCommandRouter& Router;
    const CFrameToolBar& ToolBar;
    const CLanguageMenu* Menu = nullptr;
};
