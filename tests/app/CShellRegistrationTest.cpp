// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CShellRegistration.h"
#include "tests/support/FullDisk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kDesktopFile = QStringLiteral("applications/org.zuvaltrin.Zuvaltrin.desktop");

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString ExecLine(const QString& entry)
{
    for (const QString& line : entry.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Exec=")))
            return line;
    return {};
}

class ShellRegistrationTest : public testing::Test
{
protected:
    QTemporaryDir DataHome;
    QString Program = QStringLiteral("/opt/zuvaltrin/zuvaltrin");
    QString File(const QString& relative) const { return QDir(DataHome.path()).filePath(relative); }
};

TEST_F(ShellRegistrationTest, RegisterWritesTheEntryTheTypeAndTheIcons)
{
    const CShellRegistration registration(DataHome.path(), Program);
    ASSERT_FALSE(registration.IsRegistered());
    ASSERT_TRUE(registration.Register());
    EXPECT_TRUE(registration.IsRegistered());

    const QString entry = ReadText(File(kDesktopFile));
    EXPECT_EQ(ExecLine(entry), QStringLiteral("Exec=\"/opt/zuvaltrin/zuvaltrin\" %f"));
    EXPECT_TRUE(entry.contains(QLatin1String("\nMimeType=application/x-zuvaltrin-game;\n")));
    EXPECT_TRUE(entry.contains(QLatin1String("\nIcon=org.zuvaltrin.Zuvaltrin\n")));
    const QString type = ReadText(File(QStringLiteral("mime/packages/org.zuvaltrin.Zuvaltrin.xml")));
    EXPECT_TRUE(type.contains(QLatin1String("<glob pattern=\"*.zvg\"/>")));
    EXPECT_TRUE(type.contains(QLatin1String("<comment>Zuvaltrin GAME</comment>")));

    const QStringList icons = QDir(QStringLiteral(":/icon")).entryList({QStringLiteral("128-*.png")});
    ASSERT_FALSE(icons.isEmpty()) << "the program carries its icon";
    for (const QString& icon : icons) {
        const QString size = icon.section(QLatin1Char('-'), 1).chopped(4);
        EXPECT_TRUE(
            QFile::exists(File(QStringLiteral("icons/hicolor/%1x%1/apps/org.zuvaltrin.Zuvaltrin.png").arg(size))))
            << size.toStdString();
    }
}

TEST_F(ShellRegistrationTest, TheMimeDatabaseLearnsTheExtension)
{
    if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
        GTEST_SKIP() << "update-mime-database is not installed";
    ASSERT_TRUE(CShellRegistration(DataHome.path(), Program).Register());
    // The tool runs on its own, without holding up the start.
    const auto learned = [this] {
        return ReadText(File(QStringLiteral("mime/globs2")))
            .contains(QLatin1String("application/x-zuvaltrin-game:*.zvg"));
    };
    QElapsedTimer timer;
    timer.start();
    while (!learned() && timer.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_TRUE(learned());
}

TEST_F(ShellRegistrationTest, AMovedProgramRegistersAgain)
{
    ASSERT_TRUE(CShellRegistration(DataHome.path(), Program).Register());
    const CShellRegistration moved(DataHome.path(), QStringLiteral("/home/p/zv/zuvaltrin"));
    EXPECT_FALSE(moved.IsRegistered());
    ASSERT_TRUE(moved.Register());
    EXPECT_EQ(ExecLine(ReadText(File(kDesktopFile))), QStringLiteral("Exec=\"/home/p/zv/zuvaltrin\" %f"));
}

TEST_F(ShellRegistrationTest, AnInstalledCopyNeedsNoUserEntry)
{
    QTemporaryDir prefix;
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")) && root.mkpath(QStringLiteral("share/applications")));
    QFile installed(root.filePath(QStringLiteral("share/")) + kDesktopFile);
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    installed.close();
    EXPECT_TRUE(CShellRegistration(DataHome.path(), root.filePath(QStringLiteral("bin/zuvaltrin"))).IsRegistered());
}

TEST_F(ShellRegistrationTest, AnEntryOfTheSystemIsNotShadowed)
{
    QTemporaryDir system;
    ASSERT_TRUE(QDir(system.path()).mkpath(QStringLiteral("applications")));
    QFile entry(QDir(system.path()).filePath(kDesktopFile));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.close();
    const CShellRegistration registration(DataHome.path(), Program, {QStringLiteral("/nonexistent"), system.path()});
    EXPECT_TRUE(registration.IsRegistered());
    EXPECT_FALSE(CShellRegistration(DataHome.path(), Program, {QStringLiteral("/nonexistent")}).IsRegistered());
}

TEST_F(ShellRegistrationTest, AProgramPathNoEntryCanCarryIsNotRegistered)
{
    struct Case
    {
        const char* name;
        QString program;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a line feed that would start a new key",
         QStringLiteral("/tmp/x\nTerminal=true\n[Desktop Action y]/zuvaltrin"), "control character"},
        {"a carriage return", QStringLiteral("/tmp/a\rb/zuvaltrin"), "control character"},
        {"a tab", QStringLiteral("/tmp/a\tb/zuvaltrin"), "control character"},
        {"an escape", QStringLiteral("/tmp/a\x1b/zuvaltrin"), "control character"},
        {"a delete", QStringLiteral("/tmp/a\x7f/zuvaltrin"), "control character"},
        {"a per cent sign", QStringLiteral("/g/100%/zuvaltrin"), "per cent sign"},
        {"a field code", QStringLiteral("/g/%f/zuvaltrin"), "per cent sign"},
        {"a folder name that is not UTF-8", QFile::decodeName("/tmp/caf\xe9/zuvaltrin"), "not UTF-8"},
        {"no path at all", QString(), "not UTF-8"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const CShellRegistration registration(DataHome.path(), row.program);
        QString error;
        EXPECT_FALSE(registration.Register(&error));
        EXPECT_TRUE(error.contains(QLatin1String(row.reason))) << error.toStdString();
        EXPECT_FALSE(QFile::exists(File(kDesktopFile)));
    }
}

TEST_F(ShellRegistrationTest, AFullDiskKeepsTheOldEntry)
{
    ASSERT_TRUE(CShellRegistration(DataHome.path(), Program).Register());
    const QString old = ReadText(File(kDesktopFile));
    const CShellRegistration moved(DataHome.path(), QStringLiteral("/home/p/zv/zuvaltrin"));
    QString error;
    {
        const FullDisk full(10);
        EXPECT_FALSE(moved.Register(&error));
    }
    EXPECT_EQ(ReadText(File(kDesktopFile)), old);
    EXPECT_TRUE(error.contains(QLatin1String("No space left"))) << error.toStdString();
    EXPECT_TRUE(error.contains(DataHome.path())) << "the file is named";
}

struct ExecCase
{
    const char* name;
    QString program;
    QString execLine;
};

TEST(ShellRegistration, TheExecLineQuotesTheProgram)
{
    // Inside quotes ", `, $ and \ take a backslash, which the entry's string
    // escaping then doubles; % is doubled as a field code would be.
    const std::vector<ExecCase> cases = {
        {"a space", QStringLiteral("/home/a b/zuvaltrin"), QStringLiteral("Exec=\"/home/a b/zuvaltrin\" %f")},
        {"a dollar", QStringLiteral("/g/$x/zuvaltrin"), QStringLiteral("Exec=\"/g/\\\\$x/zuvaltrin\" %f")},
        {"a double quote", QStringLiteral("/g/\"q/zuvaltrin"), QStringLiteral("Exec=\"/g/\\\\\"q/zuvaltrin\" %f")},
        {"a backslash", QStringLiteral("/g/\\1/zuvaltrin"), QStringLiteral("Exec=\"/g/\\\\\\\\1/zuvaltrin\" %f")},
        {"a percent sign", QStringLiteral("/g/100%/zuvaltrin"), QStringLiteral("Exec=\"/g/100%%/zuvaltrin\" %f")},
    };
    for (const ExecCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ExecLine(CShellRegistration(QString(), row.program).DesktopEntry()), row.execLine);
    }
}

} // namespace
