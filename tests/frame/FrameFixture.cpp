// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/frame/FrameFixture.h"

#include "frame/CommandActions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

// Builds the main window the frame tests work on and reads its menus and toolbar back as command
// ids. A recording target registers one handler for each id and notes it on arrival. CreateFrame
// puts such targets ahead of the frame in the router, and ShowActive must follow it before input
// is sent. The lookup functions build on each other: FindMenuItem searches MenuItems, which walks
// Popups.
RecordingTarget::RecordingTarget(const std::vector<int>& ids)
{
    for (int id : ids)
        OnCommand(id, id, [this, id] { Received.push_back(id); });
}

void FrameFixture::CreateFrame(int language, std::vector<CCmdTarget*> targets)
{
    Options.Language = language;
    // One main window at a time, as in the program: the old one's goodbye
    // must not silence the new one.
    Router.SetTargets({});
    // The router was emptied just before because its list holds a plain pointer to this frame.
    Frame.reset();
    Frame = std::make_unique<TestFrame>(Options, Skin, Document, Audio, Music, Router, Profile);
    // The frame goes last, so the test's own targets are offered a command before it.
    targets.push_back(Frame.get());
    Router.SetTargets(targets);
}

void FrameFixture::ShowActive()
{
    Frame->show();
    Frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame.get()));
}

std::vector<QMenu*> Popups(const QMenuBar& menu)
{
    std::vector<QMenu*> popups;
    for (const QAction* title : menu.actions())
        if (title->menu())
            popups.push_back(title->menu());
    return popups;
}

std::vector<QAction*> MenuItems(const QMenuBar& menu)
{
    std::vector<QAction*> items;
    for (const QMenu* popup : Popups(menu))
        for (QAction* item : popup->actions())
            if (ActionCommandId(item) != 0)
                items.push_back(item);
    return items;
}

std::vector<int> CommandIds(const std::vector<QAction*>& actions)
{
    std::vector<int> ids;
    for (const QAction* action : actions)
        ids.push_back(ActionCommandId(action));
    return ids;
}

std::vector<int> ToolbarIds(const QToolBar& toolbar)
{
    // Separators stay in this list and give 0, whereas MenuItems leaves out actions without an id.
    const QList<QAction*> buttons = toolbar.actions();
    return CommandIds(std::vector<QAction*>(buttons.begin(), buttons.end()));
}

QAction* FindMenuItem(const QMenuBar& menu, int id)
{
    for (QAction* item : MenuItems(menu))
        if (ActionCommandId(item) == id)
            return item;
    // An id that no menu item carries gives null, which callers must allow for.
    return nullptr;
}
