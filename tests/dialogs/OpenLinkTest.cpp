#include "dialogs/OpenLink.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

TEST(OpenLinkTest, ErrorMessagesByCode)
{
    struct Case
    {
        int code;
        const char* message;
    };
    const std::vector<Case> cases = {
        {0, "The operating system is out\nof memory or resources."},
        {2, "The specified file was not found."},
        {3, "The specified path was not found."},
        {5, "The operating system denied\naccess to the specified file."},
        {8, "There was not enough memory to complete the operation."},
        {11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
        {26, "A sharing violation occurred. "},
        {27, "The filename association is\nincomplete or invalid."},
        {28, "The DDE transaction could not\nbe completed because the request timed out."},
        {29, "The DDE transaction failed."},
        {30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
        {31, "There is no application associated\nwith the given filename extension."},
        {32, "The specified dynamic-link library was not found."},
        {7, "Unknown Error (7) occurred."},
        {1, "Unknown Error (1) occurred."},
        {-1, "Unknown Error (-1) occurred."},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(OpenErrorMessage(row.code), QString::fromLatin1(row.message));
    }
    EXPECT_EQ(OpenErrorText(26), QStringLiteral("Unable to open hyperlink:\n\nA sharing violation occurred. "));
}

// Records what OpenLink hands to the desktop.
struct RecordingLauncher
{
    SLinkLauncher Launcher()
    {
        return {[this](const QUrl& url) {
                    Opened << url.toString();
                    return DefaultHandlerWorks;
                },
                [this](const QString& program, const QStringList& arguments) {
                    Started << (QStringList{program} + arguments);
                    return FallbackCode;
                }};
    }

    bool DefaultHandlerWorks = true;
    int FallbackCode = kLinkOpened;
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
        EXPECT_EQ(OpenLink(QString::fromLatin1(row.target), recorder.Launcher()), row.code);
        EXPECT_EQ(recorder.Opened.size(), row.code == kLinkOpened ? 1 : 0);
        EXPECT_TRUE(recorder.Started.isEmpty());
    }
}

TEST(OpenLinkTest, FallbackStartsTheOpenerWithTheUrlAsOneArgument)
{
    RecordingLauncher recorder;
    recorder.DefaultHandlerWorks = false;
    recorder.FallbackCode = 31;
    const QString target = QStringLiteral("https://zuvaltrin.example.org/?q=a;rm%20-rf&x=%22y%22");
    EXPECT_EQ(OpenLink(target, recorder.Launcher()), 31);
    ASSERT_EQ(recorder.Started.size(), 1);
    EXPECT_EQ(recorder.Started[0], (QStringList{QStringLiteral("xdg-open"), target}));
}

// Opener programs of a private folder, found through PATH.
class LinkOpenerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SavedPath = qgetenv("PATH");
        qputenv("PATH", Folder.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("PATH", SavedPath); }

    void Write(const QString& name, const QByteArray& script, bool executable = true)
    {
        QFile file(Folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + script + "\n");
        file.close();
        file.setPermissions(executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                       : QFile::ReadOwner | QFile::WriteOwner);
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
        EXPECT_EQ(RunLinkOpener(QStringLiteral("opener"), {QStringLiteral("https://zuvaltrin.example.org/")}), row.code);
    }
}

TEST_F(LinkOpenerTest, ArgumentsReachTheOpenerUntouched)
{
    Write(QStringLiteral("opener"), "[ \"$#\" = 1 ] && [ \"$1\" = 'https://x.example/?a=$(id)&b=`id`;c' ] || exit 9");
    EXPECT_EQ(RunLinkOpener(QStringLiteral("opener"), {QStringLiteral("https://x.example/?a=$(id)&b=`id`;c")}),
              kLinkOpened);
}

TEST_F(LinkOpenerTest, AnOpenerThatCannotStart)
{
    EXPECT_EQ(RunLinkOpener(QStringLiteral("no-such-opener"), {}), 2);
    Write(QStringLiteral("locked"), "exit 0", false);
    EXPECT_EQ(RunLinkOpener(QStringLiteral("locked"), {}), 5);
}

TEST_F(LinkOpenerTest, AnOpenerStillRunningHasTakenTheLink)
{
    Write(QStringLiteral("browser"), "exec /bin/sleep 0.3");
    EXPECT_EQ(RunLinkOpener(QStringLiteral("browser"), {}, 20), kLinkOpened);
    // It ends on its own and tidies up after itself.
    QProcess* running = QCoreApplication::instance()->findChild<QProcess*>();
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(running->waitForFinished(3000));
}

} // namespace
