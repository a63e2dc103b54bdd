// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/CFrameStatusBar.h"
#include "frame/KeyLocks.h"
#include "tests/support/Utf8Texts.h"

#include <QGuiApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Checks what the frame's status bar shows: the lock indicators for a set of key locks, and the
// first pane, where a menu prompt takes the place of the idle text. The tests drive a real
// CFrameStatusBar and read its labels back through PaneTexts, so they depend on the order of the
// panes. The last test covers the reading of the lock state itself, which must give no value on a
// platform without an X server.
struct LockCase
{
    const char* name;
    KeyLocks locks;
    std::vector<const char*> texts;
};

// The idle pane, then Caps, Num and Scroll Lock.
QStringList PaneTexts(const CFrameStatusBar& bar)
{
    QStringList texts;
    // Direct children come in the order they were added to the bar, which is what gives the
    // positions their meaning. A further label added straight to the bar would shift or lengthen
    // the list.
    for (const QLabel* pane : bar.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        texts.append(pane->text());
    return texts;
}

TEST(FrameStatusBarTest, IndicatorsShowTheirTextWhileTheLockIsOn)
{
    const std::vector<LockCase> cases = {
        {"all off", {false, false, false}, {"Жду приказа. ", "", "", ""}},
        {"caps only", {true, false, false}, {"Жду приказа. ", "CAP", "", ""}},
        {"num and scroll", {false, true, true}, {"Жду приказа. ", "", "NUM", "SCRL"}},
        {"all on", {true, true, true}, {"Жду приказа. ", "CAP", "NUM", "SCRL"}},
    };
    // One bar serves all rows, so a row also proves that the one before is undone: "num and
    // scroll" must clear the CAP left by "caps only".
    CFrameStatusBar bar;
    for (const LockCase& row : cases) {
        SCOPED_TRACE(row.name);
        bar.ShowKeyLocks(row.locks);
        EXPECT_EQ(PaneTexts(bar), Utf8Texts(row.texts));
    }
}

struct PromptCase
{
    const char* name;
    QString prompt;
};

TEST(FrameStatusBarTest, APromptCoversTheIdleTextUntilNoItemIsUnderThePointer)
{
    // An empty prompt must leave the pane empty and not bring the idle text back; ShowIdle alone
    // does that.
    const std::vector<PromptCase> cases = {
        {"an item with a prompt", QStringLiteral("Create new game.")},
        {"an item without a prompt empties the pane", QString()},
    };
    CFrameStatusBar bar;
    for (const PromptCase& row : cases) {
        SCOPED_TRACE(row.name);
        bar.ShowPrompt(row.prompt);
        EXPECT_EQ(PaneTexts(bar).at(0), row.prompt);
        bar.ShowIdle();
        EXPECT_EQ(PaneTexts(bar).at(0), QStringLiteral("Жду приказа. "));
    }
}

TEST(KeyLocksTest, NothingIsReadWithoutAnXServer)
{
    // On another platform the locks may really be readable, so the absence of a value could not be
    // demanded there.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "an X server may answer";
    EXPECT_FALSE(ReadKeyLocks().has_value());
}

} // namespace
