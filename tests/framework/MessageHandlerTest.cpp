// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CMessageHandler.h"

#include "framework/Messages.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(MessageHandlerTest, TheNewestLivingHandlerGetsTheMessage)
{
    QStringList outer;
    QStringList inner;
    // Both handlers live at once inside the block, and the message goes to the newer one alone,
    // not to both. When the block ends, the older one takes over again.
    CMessageHandler first([&outer](const QString& text) { outer << text; });
    {
        CMessageHandler second([&inner](const QString& text) { inner << text; });
        ShowMessage(QStringLiteral("while both live"));
    }
    ShowMessage(QStringLiteral("after the newer ended"));
    EXPECT_EQ(inner, QStringList{QStringLiteral("while both live")});
    EXPECT_EQ(outer, QStringList{QStringLiteral("after the newer ended")});
}

TEST(MessageHandlerTest, AnOlderHandlerMayEndFirst)
{
    QStringList older;
    QStringList newer;
    auto first = std::make_unique<CMessageHandler>([&older](const QString& text) { older << text; });
    auto second = std::make_unique<CMessageHandler>([&newer](const QString& text) { newer << text; });
    // Handlers need not end in reverse order. Removing the older one must leave the newer in
    // place, so "one" still reaches it.
    first.reset();
    ShowMessage(QStringLiteral("one"));
    second.reset();
    // Newest() has to be null once both are gone; a pointer left behind would send the next
    // message to a destroyed handler.
    EXPECT_EQ(CMessageHandler::Newest(), nullptr);
    // With none left the message goes to the log and nowhere else.
    ShowMessage(QStringLiteral("two"));
    EXPECT_TRUE(older.isEmpty());
    EXPECT_EQ(newer, QStringList{QStringLiteral("one")});
}

} // namespace
