// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/CommandActions.h"

#include "framework/Resources.h"

#include <QAction>

int ActionCommandId(const QAction* action)
{
    // An action whose data was never set holds an invalid QVariant, which toInt() turns into 0,
    // the id for no command.
    return action->data().toInt();
}

void SetActionCommandId(QAction* action, int id)
{
    action->setData(id);
}

void SetCommandPrompt(QAction* action, int id)
{
    action->setStatusTip(LoadStringField(id, 0));
    action->setToolTip(LoadStringField(id, 1));
}
