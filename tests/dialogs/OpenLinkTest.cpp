// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/OpenLink.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Codes with a text of their own get it, and other codes fall back to a numbered message. The rows
// probe both ends of the table, the gaps inside it and a negative code.
TEST(OpenLinkTest, ErrorMessagesByCode)
{
    struct Case
    {
        const char* name;
        int code;
        const char* message;
    };
    // Texts are compared character by character, so the line breaks and the blank that ends
    // message 26 count; trimming or rewrapping a message fails here.
    const std::vector<Case> cases = {
        {"the first of the table", 0, "The operating system is out\nof memory or resources."},
        {"a target that is not a link", 2, "The specified file was not found."},
        {"a scheme that is not opened, on two lines", 5, "The operating system denied\naccess to the specified file."},
        {"one that ends in a blank", 26, "A sharing violation occurred. "},
        {"no program for the link", 31, "There is no application associated\nwith the given filename extension."},
        {"the last of the table", 32, "The specified dynamic-link library was not found."},
        {"right after the first", 1, "Unknown Error (1) occurred."},
        {"between two of the table", 7, "Unknown Error (7) occurred."},
        {"after the last", 33, "Unknown Error (33) occurred."},
        {"a killed opener", -1, "Unknown Error (-1) occurred."},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(OpenErrorMessage(row.code), QString::fromLatin1(row.message));
    }
    // OpenErrorText puts a heading and an empty line before the same message, so the trailing
    // blank of code 26 has to survive here as well.
    EXPECT_EQ(OpenErrorText(26), QStringLiteral("Unable to open hyperlink:\n\nA sharing violation occurred. "));
}

// Records what OpenLink hands to the desktop; the opener answers at once.
struct RecordingLauncher
{
    // Both lambdas capture this, so the recorder has to outlive every call made through the
    // launcher it returns.
    LinkLauncher Launcher()
    {
        return {[this](const QString& program, const QStringList& arguments, LinkOpened done) {
                    // Program and arguments go into one list, so a test can compare the whole
                    // command in a single step.
                    Started << (QStringList{program} + arguments);
                    done(OpenerCode);
                },
                [this](const QUrl& url) {
                    Opened << url.toString();
                    return DefaultHandlerWorks;
                }};
    }

    int Open(const QString& target)
    {
        int code = 0;
        // The result can be returned right away only because the recorder calls done before it
        // returns; with an answer that came later, Open would give back the 0 set above.
        OpenLink(target, Launcher(), [&code](int result) { code = result; });
        return code;
    }

    // By default both the opener and the default handler succeed, so a test sets only the answer
    // that should differ.
    int OpenerCode = kLinkOpened;
    bool DefaultHandlerWorks = true;
    QStringList Opened;
    QList<QStringList> Started;
};

TEST(OpenLinkTest, OnlyWebAndMailTargetsAreOpened)
{
    struct Case
    {
        const char* target;
        int code;
    };
    // The upper-case HTTPS row shows that the letter case of a scheme does not matter. A path and
    // an empty target have no scheme and give 2, while file, javascript and smb are schemes that
    // are refused with 5.
    const std::vector<Case> cases = {
        {"http://zuvaltrin.example.org/", kLinkOpened},
        {"https://zuvaltrin.example.org/a?b=c", kLinkOpened},
        {"HTTPS://zuvaltrin.example.org/", kLinkOpened},
        {"mailto:feedback@zuvaltrin.example.org", kLinkOpened},
        {"file:///etc/passwd", 5},
        {"javascript:alert(1)", 5},
        {"smb://host/share", 5},
        {"/usr/bin/xterm", 2},
        {"", 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.target);
        RecordingLauncher recorder;
        EXPECT_EQ(recorder.Open(QString::fromLatin1(row.target)), row.code);
        // The code alone would not prove a refusal, because an opener can answer 2 or 5 too; the
        // count shows that it was never started.
        EXPECT_EQ(recorder.Started.size(), row.code == kLinkOpened ? 1 : 0);
        EXPECT_TRUE(recorder.Opened.isEmpty());
    }
}

TEST(OpenLinkTest, TheOpenerGetsTheUrlAsOneArgument)
{
    RecordingLauncher recorder;
    // The semicolon, the ampersand and the percent escapes must arrive as they stand, so this text
    // fails the comparison if it is split, decoded or quoted on the way.
    const QString target = QStringLiteral("https://zuvaltrin.example.org/?q=a;rm%20-rf&x=%22y%22");
    EXPECT_EQ(recorder.Open(target), kLinkOpened);
    ASSERT_EQ(recorder.Started.size(), 1);
    EXPECT_EQ(recorder.Started[0], (QStringList{QStringLiteral("xdg-open"), target}));
}

// The default handler can't report a failure, so it is asked only when the
// opener itself is missing; an opener that fails is the answer.
TEST(OpenLinkTest, TheDefaultHandlerStandsInOnlyForAMissingOpener)
{
    struct Case
    {
        const char* name;
        int openerCode;
        bool defaultWorks;
        int code;
        int asked;
    };
    // Among these answers only 2 leads on to the default handler. If the handler works, the 2
    // turns into kLinkOpened; if it fails, the 2 is returned. Codes 31 and 5 come back unchanged
    // even though the handler would have worked.
    const std::vector<Case> cases = {
        {"opener opens", kLinkOpened, true, kLinkOpened, 0},
        {"opener finds no browser", 31, true, 31, 0},
        {"opener may not run", 5, true, 5, 0},
        {"opener missing, default handler opens", 2, true, kLinkOpened, 1},
        {"opener missing, default handler fails", 2, false, 2, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        RecordingLauncher recorder;
        recorder.OpenerCode = row.openerCode;
        recorder.DefaultHandlerWorks = row.defaultWorks;
        EXPECT_EQ(recorder.Open(QStringLiteral("https://zuvaltrin.example.org/")), row.code);
        EXPECT_EQ(recorder.Opened.size(), row.asked);
    }
}

// Opener programs of a private folder, found through PATH.
class LinkOpenerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SavedPath = qgetenv("PATH");
        // PATH is replaced and not extended, so a program of the same name installed on the
        // machine cannot be picked up by mistake.
        qputenv("PATH", Folder.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("PATH", SavedPath); }

    void Write(const QString& name, const QByteArray& script, bool executable = true)
    {
        QFile file(Folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + script + "\n");
        file.close();
        // Without the execute bit the file is still found in the folder but cannot be run, which
        // is how a test gets code 5 instead of 2.
        file.setPermissions(executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                       : QFile::ReadOwner | QFile::WriteOwner);
    }

    // Runs the opener and waits, with the event loop turning, for its code.
    static int Run(const QString& program, const QStringList& arguments = {},
                   int waitMilliseconds = kOpenerWaitMilliseconds)
    {
        // The empty optional means that no answer has come yet, which no plain number could say,
        // since 0 is an error code with its own message.
        std::optional<int> code;
        RunLinkOpener(
            program, arguments, [&code](int result) { code = result; }, waitMilliseconds);
        // The 10000 milliseconds only limit the test; waitMilliseconds is the time the opener
        // itself is given. The wait ends as soon as a code arrives.
        EXPECT_TRUE(QTest::qWaitFor([&code] { return code.has_value(); }, 10000));
        return code.value_or(0);
    }

    QTemporaryDir Folder;
    QByteArray SavedPath;
};

TEST_F(LinkOpenerTest, WhatTheOpenerSaysBecomesACode)
{
    struct Case
    {
        const char* name;
        const char* script;
        int code;
    };
    // Exit codes 3 and 4 both become 31, no program for the link, while 1 and 2 pass through as
    // they are. A script that kills its own shell has no exit code and gives -1.
    const std::vector<Case> cases = {
        {"opened", "exit 0", kLinkOpened},
        {"a file is missing", "exit 2", 2},
        {"a needed tool is missing", "exit 3", 31},
        {"no handler took it", "exit 4", 31},
        {"a syntax error", "exit 1", 1},
        {"killed", "kill -9 $$", -1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Write(QStringLiteral("opener"), row.script);
        EXPECT_EQ(Run(QStringLiteral("opener"), {QStringLiteral("https://zuvaltrin.example.org/")}), row.code);
    }
}

TEST_F(LinkOpenerTest, ArgumentsReachTheOpenerUntouched)
{
    // The script holds the expected text in single quotes, so its own shell expands nothing, and
    // exits with 9 if the count or the text differs. Had a shell read the argument on the way,
    // $(id) and `id` would have been replaced by the output of a command.
    Write(QStringLiteral("opener"), "[ \"$#\" = 1 ] && [ \"$1\" = 'https://x.example/?a=$(id)&b=`id`;c' ] || exit 9");
    EXPECT_EQ(Run(QStringLiteral("opener"), {QStringLiteral("https://x.example/?a=$(id)&b=`id`;c")}), kLinkOpened);
}

// Its output, however much (a browser's, through xdg-open), is never kept.
TEST_F(LinkOpenerTest, TheOpenersInputAndOutputAreTheNullDevice)
{
    // The script sets PATH itself because the fixture leaves only the private folder in it, and
    // readlink and head are separate programs. It looks at /proc/$$, the descriptors of the shell,
    // since those of readlink are redirected by the command substitution. The 50000000 bytes would
    // block the script if they went into a pipe that nobody reads.
    Write(QStringLiteral("opener"),
          "PATH=/usr/bin:/bin\n"
          "for fd in 0 1 2; do [ \"$(readlink /proc/$$/fd/$fd)\" = /dev/null ] || exit 9; done\n"
          "head -c 50000000 /dev/zero");
    EXPECT_EQ(Run(QStringLiteral("opener")), kLinkOpened);
}

TEST_F(LinkOpenerTest, AnOpenerThatCannotStart)
{
    // A name that is not found gives 2, the same code that makes OpenLink turn to the default
    // handler; a file that is found but may not run gives 5 and does not.
    EXPECT_EQ(Run(QStringLiteral("no-such-opener")), 2);
    Write(QStringLiteral("locked"), "exit 0", false);
    EXPECT_EQ(Run(QStringLiteral("locked")), 5);
}

// The caller goes on at once; a failure that takes the opener a while is
// still reported.
TEST_F(LinkOpenerTest, ASlowFailureIsReportedWithoutBlocking)
{
    Write(QStringLiteral("opener"), "sleep 0.2; exit 4");
    std::optional<int> code;
    RunLinkOpener(QStringLiteral("opener"), {}, [&code](int result) { code = result; });
    // The event loop has not turned since the call, so a code present here would have been
    // delivered inside RunLinkOpener.
    EXPECT_FALSE(code.has_value()) << "the caller waited for the opener";
    // This has to be an ASSERT, because the next line reads the optional, which must not be done
    // while it is empty.
    ASSERT_TRUE(QTest::qWaitFor([&code] { return code.has_value(); }, 10000));
    EXPECT_EQ(*code, 31);
}

TEST_F(LinkOpenerTest, AnOpenerStillRunningHasTakenTheLink)
{
    // With exec the shell is replaced by sleep, so the started process is itself the one that
    // keeps running, with no child behind it.
    Write(QStringLiteral("browser"), "exec /bin/sleep 0.3");
    // The wait of 20 milliseconds runs out long before the 300 of the sleep, and a program still
    // alive at that point counts as having opened the link.
    EXPECT_EQ(Run(QStringLiteral("browser"), {}, 20), kLinkOpened);
    // It ends on its own and tidies up after itself.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QCoreApplication::instance()->findChild<QProcess*>(); }, 3000));
}

} // namespace
