// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CCmdTarget.h"
#include "framework/CCmdUI.h"
#include "framework/CCommandRouter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A target whose handlers write its name into a shared log.
class Target : public CCmdTarget
{
public:
    // The log is held by reference, so it must outlive the target.
    Target(std::string name, std::vector<std::string>& log) : Name(std::move(name)), Log(log) {}

    // Both ends of the range belong to it. The handler keeps a pointer to this object, so a target
    // must stay where it is once it serves something.
    void Serve(int first, int last)
    {
        OnCommand(first, last, [this] { Log.push_back(Name); });
    }
    void Check(int first, int last, int check)
    {
        // Registers an update handler alone; it does not make the target serve the command.
        OnUpdateCommand(first, last, [check](CCmdUI& ui) { ui.SetCheck(check); });
    }
    void Disable(int first, int last)
    {
        OnUpdateCommand(first, last, [](CCmdUI& ui) { ui.Enable(false); });
    }

private:
    std::string Name;
    std::vector<std::string>& Log;
};

// Builds a chain of four targets whose ranges overlap on purpose, so that the order of the chain
// decides who answers. 32850 is served by view and document, 32800 by frame and application. For
// 32820 the document has a plain handler and the application an update handler; for 32900 it is
// the frame that has the update handler and the application that serves the command.
class CommandRoutingTest : public testing::Test
{
protected:
    CommandRoutingTest()
    {
        View.Serve(32850, 32852);
        View.Serve(32775, 32777);
        View.Check(32775, 32777, 1);
        Document.Serve(32820, 32822);
        Document.Serve(32850, 32850);
        Frame.Serve(32800, 32800);
        Frame.Disable(32900, 32900);
        Application.Serve(32800, 32800);
        Application.Serve(32900, 32902);
        Application.Check(32820, 32820, 1);
        // The order of this list is the order of precedence.
        Router.SetTargets({&View, &Document, &Frame, &Application});
    }

    // Declared before the targets because members are constructed in this order, and each target
    // binds a reference to the log.
    std::vector<std::string> Log;
    Target View{"view", Log};
    Target Document{"document", Log};
    Target Frame{"frame", Log};
    Target Application{"application", Log};
    CCommandRouter Router;
};

TEST_F(CommandRoutingTest, ACommandReachesTheFirstTargetThatNamesIt)
{
    struct Case
    {
        int id;
        const char* servedBy; // nullptr: nobody
    };
    // 32853, 32819 and 32903 lie one step outside a served range and catch a bound that is off by
    // one.
    const std::vector<Case> cases = {
        {32850, "view"},  {32851, "view"},        {32852, "view"},  {32820, "document"}, {32822, "document"},
        {32800, "frame"}, {32901, "application"}, {32853, nullptr}, {32819, nullptr},    {32903, nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.id);
        Log.clear();
        // The return value tells whether a target took the command; the log then shows that
        // exactly one handler ran.
        EXPECT_EQ(Router.Dispatch(row.id), row.servedBy != nullptr);
        EXPECT_EQ(Log, row.servedBy ? std::vector<std::string>{row.servedBy} : std::vector<std::string>{});
    }
}

TEST_F(CommandRoutingTest, UpdatesEnableServedCommandsAndSetCheckMarks)
{
    struct Case
    {
        const char* name;
        int id;
        bool enabled;
        int check;
    };
    // The search ends at the first target that has either kind of handler. For 32820 that is the
    // document, so the application's check mark is not applied; for 32900 it is the frame, which
    // disables the command although the application serves it.
    const std::vector<Case> cases = {
        {"a served command without an update handler", 32850, true, 0},
        {"an update handler sets the check mark", 32776, true, 1},
        {"the first target's plain handler wins over a later update", 32820, true, 0},
        {"an update handler may disable its command", 32900, false, 0},
        {"a command nobody serves is disabled", 32853, false, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        CCmdUI ui(row.id);
        Router.Update(ui);
        EXPECT_EQ(ui.Enabled, row.enabled);
        EXPECT_EQ(ui.Check, row.check);
    }
    EXPECT_TRUE(Log.empty()) << "updates run no handlers";
}

} // namespace
