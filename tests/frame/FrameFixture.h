// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "frame/CMainFrame.h"
#include "framework/CCmdTarget.h"
#include "framework/CCommandRouter.h"
#include "framework/CProfile.h"
#include "game/CZuvaltrinDoc.h"
#include "settings/CGameOptions.h"
#include "skins/CSkin.h"
#include "sound/CAudio.h"
#include "sound/CBackgroundMusic.h"
#include "tests/support/FakeClock.h"

#include <QMargins>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

// Records which of the given command ids reached it.
class RecordingTarget : public CCmdTarget
{
public:
    explicit RecordingTarget(const std::vector<int>& ids);
    std::vector<int> Received;
};

// A frame whose desktop has a system tray or not, and a window manager that
// takes a minimised window off the screen at once or none, as the test says.
// The test platform itself has no window manager.
class TestFrame : public CMainFrame
{
public:
    using CMainFrame::CMainFrame;
    bool TrayAvailable = true;
    bool WindowManager = true;
    // The frame a window manager would draw; the test platform's own if unset.
    std::optional<QMargins> FrameMargins;

protected:
    QMargins WindowFrameMargins() const override { return FrameMargins.value_or(CMainFrame::WindowFrameMargins()); }
    bool SystemTrayAvailable() const override { return TrayAvailable; }
    bool WindowLeftScreen() const override { return WindowManager || CMainFrame::WindowLeftScreen(); }
};

class FrameFixture : public testing::Test
{
protected:
    // The frame of `language`, the router reaching `targets` then the frame.
    void CreateFrame(int language, std::vector<CCmdTarget*> targets = {});
    // Shows the frame and waits until it is the active window.
    void ShowActive();

    FakeClock Clock;
    CZuvaltrinDoc Document{Clock};
    CGameOptions Options;
    CSkin Skin;
    CAudio Audio;
    CBackgroundMusic Music{Audio, {Options.OnMusic, Options.Mute, Options.BackgroundMusic}};
    CCommandRouter Router;
    CProfile Profile{QStringLiteral("ZuvaltrinTest"), QStringLiteral("Frame")};
    std::unique_ptr<TestFrame> Frame;
};

// The popups of the menu bar, left to right.
std::vector<QMenu*> Popups(const QMenuBar& menu);
// Every menu item with a command id, in menu order.
std::vector<QAction*> MenuItems(const QMenuBar& menu);
std::vector<int> CommandIds(const std::vector<QAction*>& actions);
// The toolbar's eight slots, 0 for a separator.
std::vector<int> ToolbarIds(const QToolBar& toolbar);
QAction* FindMenuItem(const QMenuBar& menu, int id);
