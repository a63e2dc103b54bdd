// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/CFrameCommands.h"

#include "frame/CFrameToolBar.h"
#include "frame/CLanguageMenu.h"
#include "frame/CommandActions.h"
#include "framework/CCmdUI.h"
#include "framework/CCommandRouter.h"
#include "resources/ResourceIds.h"

#include <QAction>
#include <QShortcut>

namespace {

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
    // Exit's own hint stays Alt+F4; Ctrl+Q is the key players expect too.
    {Qt::CTRL | Qt::Key_Q, CommandId::Exit},
};

} // namespace

CFrameCommands::CFrameCommands(CCommandRouter& router, const CFrameToolBar& toolBar) : Router(router), ToolBar(toolBar)
{
}

void CFrameCommands::AddAccelerators(QWidget& window)
{
    for (const Accelerator& accelerator : kAccelerators) {
        auto* shortcut = new QShortcut(QKeySequence(accelerator.Key), &window);
        QObject::connect(shortcut, &QShortcut::activated, &window, [this, id = accelerator.Id] { Dispatch(id); });
    }
}

void CFrameCommands::Dispatch(int id)
{
    Router.Dispatch(id);
    Update();
}

void CFrameCommands::Update() const
{
    if (Menu)
        for (QAction* action : Menu->CommandActions())
            Apply(action);
    for (QAction* action : ToolBar.actions())
        if (ActionCommandId(action) != 0)
            Apply(action);
}

void CFrameCommands::Apply(QAction* action) const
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
