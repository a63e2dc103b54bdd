// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CShellRegistration.h"
#include "tests/support/FullDisk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Relative to a data folder, so the same path serves the user's folder, a system folder and the
// share folder of an installation prefix.
const QString kDesktopFile = QStringLiteral("applications/org.zuvaltrin.Zuvaltrin.desktop");

// Gives an empty string for a file that cannot be opened as well as for an empty one; a test that
// must tell them apart asks QFile::exists.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Returns the first matching line without its line feed, or an empty string if there is none. The
// match is at the start of the line, so a TryExec line is not taken for it.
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
    // A new folder for each test, deleted with the fixture, stands in for the user's data folder.
    QTemporaryDir DataHome;
    // No test creates this file: Register takes the path as text and succeeds without a program
    // there.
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
    // The field code stands outside the quotes, since the desktop entry format does not allow one
    // inside a quoted argument.
    EXPECT_EQ(ExecLine(entry), QStringLiteral("Exec=\"/opt/zuvaltrin/zuvaltrin\" %f"));
    // The line feeds on both sides pin the whole line, so a longer value or another key ending in
    // the same text would not match.
    EXPECT_TRUE(entry.contains(QLatin1String("\nMimeType=application/x-zuvaltrin-game;\n")));
    EXPECT_TRUE(entry.contains(QLatin1String("\nIcon=org.zuvaltrin.Zuvaltrin\n")));
    const QString type = ReadText(File(QStringLiteral("mime/packages/org.zuvaltrin.Zuvaltrin.xml")));
    EXPECT_TRUE(type.contains(QLatin1String("<glob pattern=\"*.zvg\"/>")));
    EXPECT_TRUE(type.contains(QLatin1String("<comment>Zuvaltrin GAME</comment>")));

    const QStringList icons = QDir(QStringLiteral(":/icon")).entryList({QStringLiteral("128-*.png")});
    // Without this an empty resource folder would let the loop below pass without checking a
    // single icon.
    ASSERT_FALSE(icons.isEmpty()) << "the program carries its icon";
    for (const QString& icon : icons) {
        // For "128-48.png" the part after the dash is "48.png", and without its last four
        // characters "48", which leads to the folder 48x48.
        const QString size = icon.section(QLatin1Char('-'), 1).chopped(4);
        EXPECT_TRUE(
            QFile::exists(File(QStringLiteral("icons/hicolor/%1x%1/apps/org.zuvaltrin.Zuvaltrin.png").arg(size))))
            << size.toStdString();
    }
}

TEST_F(ShellRegistrationTest, TheMimeDatabaseLearnsTheExtension)
{
    // Register succeeds without waiting for this tool, but only the tool writes the globs2 file
    // that the test reads.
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
    // Looks every 20 ms and stops at the first success; the ten seconds only bound the wait when
    // the tool never delivers.
    while (!learned() && timer.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_TRUE(learned());
}

TEST_F(ShellRegistrationTest, AMovedProgramRegistersAgain)
{
    ASSERT_TRUE(CShellRegistration(DataHome.path(), Program).Register());
    const CShellRegistration moved(DataHome.path(), QStringLiteral("/home/p/zv/zuvaltrin"));
    // The entry is there but names the old path, so its mere presence in the user's folder does
    // not count as registered.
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
    // The entry stays empty: for an installed copy it is enough that the file exists.
    installed.close();
    // The program lies in bin beside share, and that is how the entry is found; nothing was
    // written to DataHome.
    EXPECT_TRUE(CShellRegistration(DataHome.path(), root.filePath(QStringLiteral("bin/zuvaltrin"))).IsRegistered());
}

TEST_F(ShellRegistrationTest, AnEntryOfTheSystemIsNotShadowed)
{
    QTemporaryDir system;
    ASSERT_TRUE(QDir(system.path()).mkpath(QStringLiteral("applications")));
    QFile entry(QDir(system.path()).filePath(kDesktopFile));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.close();
    // The first folder does not exist, so the search has to go on to the second.
    const CShellRegistration registration(DataHome.path(), Program, {QStringLiteral("/nonexistent"), system.path()});
    EXPECT_TRUE(registration.IsRegistered());
    // The counterpart without the folder that holds the entry shows that this entry alone made the
    // answer true.
    EXPECT_FALSE(CShellRegistration(DataHome.path(), Program, {QStringLiteral("/nonexistent")}).IsRegistered());
}

TEST_F(ShellRegistrationTest, AProgramPathNoEntryCanCarryIsNotRegistered)
{
    struct Case
    {
        const char* name;
        QString program;
        // A part of the message that must appear, so each path is refused for its own reason and
        // not just for any failure.
        const char* reason;
    };
    // In the row that is not UTF-8, the byte E9 announces a sequence of three bytes, but a slash
    // follows, so the name cannot be decoded. An empty path gets the same message.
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
        // The refusal must come before the entry is written. As no row leaves one behind, the rows
        // can share DataHome.
        EXPECT_FALSE(QFile::exists(File(kDesktopFile)));
    }
}

TEST_F(ShellRegistrationTest, AFullDiskKeepsTheOldEntry)
{
    // A complete entry has to exist first, or there would be nothing for the failed write to
    // damage.
    ASSERT_TRUE(CShellRegistration(DataHome.path(), Program).Register());
    const QString old = ReadText(File(kDesktopFile));
    const CShellRegistration moved(DataHome.path(), QStringLiteral("/home/p/zv/zuvaltrin"));
    QString error;
    {
        // The block ends the full disk before the entry is read back and compared.
        const FullDisk full(10);
        EXPECT_FALSE(moved.Register(&error));
    }
    // Compares the whole text, so a truncated entry or a half-written new one would fail as surely
    // as a missing one.
    EXPECT_EQ(ReadText(File(kDesktopFile)), old);
    EXPECT_TRUE(error.contains(QLatin1String("No space left"))) << error.toStdString();
    EXPECT_TRUE(error.contains(DataHome.path())) << "the file is named";
}

struct ExecCase
{
    const char* name;
    QString program;
    // A backslash in the path is escaped twice: quoting makes it two, and the string escaping
    // makes those four.
    QString execLine;
    // TryExec holds a plain path without quotes, so only the string escaping applies: one
    // backslash becomes two, while a quote, a dollar or a per cent sign stays as it is.
    QString tryExecLine;
};

TEST(ShellRegistration, TheExecLineQuotesTheProgram)
{
    // Inside quotes ", `, $ and \ take a backslash, which the entry's string
    // escaping then doubles; % is doubled as a field code would be.
    const std::vector<ExecCase> cases = {
        {"a space", QStringLiteral("/home/a b/zuvaltrin"), QStringLiteral("Exec=\"/home/a b/zuvaltrin\" %f"),
         QStringLiteral("TryExec=/home/a b/zuvaltrin")},
        {"a dollar", QStringLiteral("/g/$x/zuvaltrin"), QStringLiteral("Exec=\"/g/\\\\$x/zuvaltrin\" %f"),
         QStringLiteral("TryExec=/g/$x/zuvaltrin")},
        {"a double quote", QStringLiteral("/g/\"q/zuvaltrin"), QStringLiteral("Exec=\"/g/\\\\\"q/zuvaltrin\" %f"),
         QStringLiteral("TryExec=/g/\"q/zuvaltrin")},
        {"a backslash", QStringLiteral("/g/\\1/zuvaltrin"), QStringLiteral("Exec=\"/g/\\\\\\\\1/zuvaltrin\" %f"),
         QStringLiteral("TryExec=/g/\\\\1/zuvaltrin")},
        {"a percent sign", QStringLiteral("/g/100%/zuvaltrin"), QStringLiteral("Exec=\"/g/100%%/zuvaltrin\" %f"),
         QStringLiteral("TryExec=/g/100%/zuvaltrin")},
    };
    for (const ExecCase& row : cases) {
        SCOPED_TRACE(row.name);
        // DesktopEntry only builds the text, so no data folder is needed. It also formats a path
        // with a per cent sign, which Register refuses.
        const QString entry = CShellRegistration(QString(), row.program).DesktopEntry();
        EXPECT_EQ(ExecLine(entry), row.execLine);
        EXPECT_TRUE(entry.contains(QLatin1Char('\n') + row.tryExecLine + QLatin1Char('\n'))) << entry.toStdString();
    }
}

// A start beside an installed entry, or away from one, with the user's
// folder holding an entry of ours, of someone else's, or none.
TEST_F(ShellRegistrationTest, AnInstalledEntryWinsAndAStaleEntryOfOursGoes)
{
    QTemporaryDir root;
    const QDir dirs(root.path());
    const QString system = dirs.filePath(QStringLiteral("system"));
    const QString prefix = dirs.filePath(QStringLiteral("prefix"));
    // Both entries exist on disk for every row; a row chooses whether the registration is told of
    // the system folder.
    for (const QString& share : {system, prefix + QStringLiteral("/share")}) {
        ASSERT_TRUE(QDir().mkpath(share + QStringLiteral("/applications")));
        QFile entry(QDir(share).filePath(kDesktopFile));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/bin")));
    const QString installed = prefix + QStringLiteral("/bin/zuvaltrin");
    // There is no share folder with an entry beside this program, so it does not count as an
    // installed copy.
    const QString build = dirs.filePath(QStringLiteral("build/zuvaltrin"));
    // Both programs must really exist, because an entry is stale when the program it names is
    // gone.
    for (const QString& program : {installed, build}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(program).absolutePath()));
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Never created, so an entry naming it is stale from the start.
    const QString gone = dirs.filePath(QStringLiteral("gone/zuvaltrin"));
    const QString foreign = QStringLiteral("[Desktop Entry]\nType=Application\nName=Mine\nExec=mine\n");
    enum EUser { None, OursForGone, OursForBuild };
    struct Case
    {
        const char* name;
        QString program;
        bool systemEntry;
        EUser user;
        // What the user's folder holds after the start: none, or the entry
        // naming this program.
        QString namedAfter;
    };
    const std::vector<Case> cases = {
        {"the system's entry: a stale one of ours goes", installed, true, OursForGone, QString()},
        {"the system's entry: a live one of ours goes too", installed, true, OursForBuild, QString()},
        {"the system's entry: a build run beside it writes nothing", build, true, None, QString()},
        {"an installed copy out of the system's sight: a stale entry goes", installed, false, OursForGone, QString()},
        {"an installed copy out of the system's sight: a live entry stays", installed, false, OursForBuild, build},
        {"a build alone: a stale entry is written anew", build, false, OursForGone, build},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Clears the entry, type and icons of the row before. This deletes the folder itself too,
        // hence the mkpath after it.
        QDir(DataHome.path()).removeRecursively();
        QDir().mkpath(DataHome.path());
        if (row.user == OursForGone || row.user == OursForBuild) {
            // Written by Register itself, so that Update meets an entry it can recognise as ours.
            // Register does not mind that the program named by gone is missing.
            ASSERT_TRUE(CShellRegistration(DataHome.path(), row.user == OursForGone ? gone : build).Register());
        }
        const QStringList systemDirs = row.systemEntry ? QStringList{system} : QStringList{};
        QString error;
        // Update also reports success where it only removes an entry or has nothing to write.
        EXPECT_TRUE(CShellRegistration(DataHome.path(), row.program, systemDirs).Update(&error)) << error.toStdString();
        const QString entry = ReadText(File(kDesktopFile));
        if (row.namedAfter.isEmpty()) {
            EXPECT_TRUE(entry.isEmpty()) << entry.toStdString();
            // The type goes together with the entry; removing only the entry would leave this file
            // behind in the first row.
            EXPECT_FALSE(QFile::exists(File(QStringLiteral("mime/packages/org.zuvaltrin.Zuvaltrin.xml"))));
        } else {
            // TryExec carries the path without quotes, so it can be compared directly. In the
            // fifth row it must still name build, not the installed copy that ran Update.
            EXPECT_TRUE(entry.contains(QStringLiteral("\nTryExec=") + row.namedAfter + QLatin1Char('\n')))
                << entry.toStdString();
        }
    }
    // Someone else's entry under our name is never touched.
    QDir().mkpath(File(QStringLiteral("applications")));
    // The last row left an entry for build here; opening for writing empties the file first, so
    // only the foreign text remains.
    QFile mine(File(kDesktopFile));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write(foreign.toUtf8());
    mine.close();
    // The same program and system folder as in the first row, where our own entry was removed;
    // only the content of the entry makes the difference.
    EXPECT_TRUE(CShellRegistration(DataHome.path(), installed, {system}).Update());
    EXPECT_EQ(ReadText(File(kDesktopFile)), foreign);
}

} // namespace
