// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/frame/FrameFixture.h"
#include "resources/ResourceIds.h"

#include <QTest>

namespace {

// A key to be pressed with Ctrl and the command id it must send. The tests press it on the frame
// and read what a recording target received.
struct AcceleratorCase
{
    const char* name;
    Qt::Key key;
    int id;
};

// The exit row expects the Russian id whatever the language of the frame.
const std::vector<AcceleratorCase> kAccelerators = {
    {"Ctrl+N new", Qt::Key_N, CommandId::FileNew},
    {"Ctrl+O open", Qt::Key_O, CommandId::FileOpen},
    {"Ctrl+S save", Qt::Key_S, CommandId::FileSave},
    {"Ctrl+Z undo", Qt::Key_Z, CommandId::UndoKey},
    {"Ctrl+Q exit", Qt::Key_Q, ForLanguage(CommandId::Exit, Language::Russian)},
};

class AcceleratorTest : public FrameFixture
{
protected:
    // A target records only the ids it was built with, so a new row in the table needs its id here
    // too.
    RecordingTarget Recorder{{CommandId::FileNew, CommandId::FileOpen, CommandId::FileSave, CommandId::UndoKey,
                              ForLanguage(CommandId::Exit, Language::Russian)}};
};

TEST_F(AcceleratorTest, OneTableServesEveryLanguage)
{
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        CreateFrame(language, {&Recorder});
        ShowActive();
        for (const AcceleratorCase& row : kAccelerators) {
            SCOPED_TRACE(row.name);
            Recorder.Received.clear();
            QTest::keyClick(Frame.get(), row.key, Qt::ControlModifier);
            // Compares the whole list, so a command sent twice fails as well as a wrong one.
            EXPECT_EQ(Recorder.Received, std::vector<int>{row.id});
        }
    }
}

TEST_F(AcceleratorTest, TheKeysWithoutCtrlSendNothing)
{
    CreateFrame(1, {&Recorder});
    ShowActive();
    for (const AcceleratorCase& row : kAccelerators)
        QTest::keyClick(Frame.get(), row.key);
    // Nothing is cleared between the keys, so a single command from any of them shows here.
    EXPECT_TRUE(Recorder.Received.empty());
}

TEST_F(AcceleratorTest, CtrlQClosesTheGameAsTheCloseBoxDoes)
{
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        // No recorder is passed this time, so the exit command reaches the frame itself and closes
        // it.
        CreateFrame(language);
        ShowActive();
        QTest::keyClick(Frame.get(), Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(Frame->isVisible());
    }
}

} // namespace
