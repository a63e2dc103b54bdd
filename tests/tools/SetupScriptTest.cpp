// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// A list of texts written as plain literals, or made from other texts.
struct Text
{
    // Neither constructor is explicit, so one braced list can mix plain literals with QString
    // expressions, as the table rows below do. The literals are read as UTF-8.
    Text(const char* text) : Value(QString::fromUtf8(text)) {}
    Text(QString text) : Value(std::move(text)) {}
    QString Value;
};
using Texts = std::vector<Text>;

QString Joined(const Texts& texts)
{
    QStringList values;
    for (const Text& text : texts)
        values << text.Value;
    return values.join(QLatin1Char(' '));
}

// The system a run of tools/setup.sh meets: which tools its PATH holds and
// what they answer. Every stand-in writes what it was asked to a log.
struct SystemCase
{
    const char* name;
    bool dpkg;
    bool aptGet;
    bool sudo;
    int uid;
    // Packages dpkg reports missing.
    Texts missing;
    // Hits every apt-get call of the run, the update as well as the install. The call is still
    // logged before it exits with 100. Rows fill these fields by position, so a new field belongs
    // after the present ones.
    bool aptGetFails = false;
    bool skipPackages = false;
    // tools/setup.sh --play: the game alone.
    bool play = false;
};

struct Expected
{
    int exitStatus;
    // Lines the log must hold, in order, and texts that must not be in it.
    Texts calls;
    // Searched for as plain substrings of the whole log, so "sudo" forbids the word anywhere in
    // any logged line.
    Texts notCalled;
    // Parts of the error output, which may come in any order.
    Texts errorParts;
    // True demands that both output streams stay empty; false checks nothing.
    bool quiet;
};

struct SetupCase
{
    SystemCase system;
    Expected expected;
};

const QString kInstall = QStringLiteral("install -y -qq --no-install-recommends");
const QString kConfigure =
    QStringLiteral("cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_WERROR=ON -DBUILD_TESTING=ON");
const QString kConfigureToPlay =
    QStringLiteral("cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_WERROR=ON -DBUILD_TESTING=OFF");

class SetupScriptTest : public testing::Test
{
protected:
    // A failed ASSERT here leaves only this helper; the caller goes on, with the failure recorded.
    void Tool(const QString& name, const QString& body) const
    {
        QFile file(Bin.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((QStringLiteral("#!/bin/bash\n") + body + QLatin1Char('\n')).toUtf8());
        file.close();
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
    // The ordinary tools the script runs come from the real system.
    void RealTool(const QString& name) const
    {
        // Looks through the PATH of the test process itself, not through Bin.
        const QString real = QStandardPaths::findExecutable(name);
        ASSERT_FALSE(real.isEmpty()) << name.toStdString();
        // Making a link fails when the name is already taken, so Bin must be empty before each
        // MakeSystem.
        ASSERT_TRUE(QFile::link(real, Bin.filePath(name)));
    }

    void MakeSystem(const SystemCase& system) const
    {
        for (const char* name : {"bash", "dirname", "grep", "nproc", "env"})
            RealTool(QString::fromLatin1(name));
        // Appending keeps the calls of separate processes in the order they were made. The path
        // stands in single quotes for the shell.
        const QString log = QStringLiteral(" >>'%1'").arg(LogPath());
        Tool(QStringLiteral("id"), QStringLiteral("echo %1").arg(system.uid));
        Tool(QStringLiteral("cmake"), QStringLiteral("echo \"cmake $*\"") + log);
        // Only the last argument counts as the package asked for. Spaces around both the list and
        // the name make whole names match: with "qt6-wayland appstream" missing, "appstream" is
        // found but "app" is not.
        if (system.dpkg)
            Tool(QStringLiteral("dpkg-query"),
                 QStringLiteral("case \" %1 \" in *\" ${@: -1} \"*) echo -n 'unknown ok not-installed';; "
                                "*) echo -n 'install ok installed';; esac")
                     .arg(Joined(system.missing)));
        // Logs the DEBIAN_FRONTEND that really reached apt-get, so a setting lost on the way
        // through sudo shows in the log.
        if (system.aptGet)
            Tool(QStringLiteral("apt-get"), QStringLiteral("echo \"apt-get $DEBIAN_FRONTEND $*\"") + log
                                                + (system.aptGetFails ? QStringLiteral("; exit 100") : QString()));
        // Like the real one, it runs the command in a fresh environment.
        if (system.sudo)
            Tool(QStringLiteral("sudo"),
                 QStringLiteral("echo \"sudo $*\"") + log + QStringLiteral("; exec env -i PATH=\"$PATH\" \"$@\""));
    }

    // Lies beside bin, not in it, so clearing bin leaves the log in place.
    QString LogPath() const { return Root.filePath(QStringLiteral("log")); }

    void Run(const SystemCase& system)
    {
        // Starts out empty, so nothing from the tester's own environment reaches the script.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), Bin.path());
        // A value the script has to override: were it passed on unchanged, the log would read
        // "apt-get readline" and not "apt-get noninteractive".
        environment.insert(QStringLiteral("DEBIAN_FRONTEND"), QStringLiteral("readline"));
        if (system.skipPackages)
            environment.insert(QStringLiteral("ZV_SKIP_PACKAGES"), QStringLiteral("1"));
        Script.setProcessEnvironment(environment);
        Script.start(QStringLiteral(ZV_SOURCE_DIR "/tools/setup.sh"),
                     system.play ? QStringList{QStringLiteral("--play")} : QStringList());
        // False after 20 seconds without an end, or when the script could not be started.
        ASSERT_TRUE(Script.waitForFinished(20000));
    }

    // A log that was never created reads as empty, which is right for a run that called no logging
    // tool.
    QString Log() const
    {
        QFile file(LogPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Root and Bin are built from this path, so Folder must be declared before them. Its
    // destructor removes the whole folder.
    QTemporaryDir Folder;
    QDir Root{Folder.path()};
    QDir Bin{Root.filePath(QStringLiteral("bin"))};
    QProcess Script;
};

TEST_F(SetupScriptTest, InstallsWhatIsMissingOrSaysWhatToInstallByHand)
{
    // Rows that add a newline to such a text also check that no further package follows on the
    // line.
    const QString wayland = kInstall + QStringLiteral(" qt6-wayland");
    const std::vector<SetupCase> cases = {
        {{"no apt-get", true, false, false, 0, {"qt6-wayland", "appstream"}},
         {1,
          {},
          {"apt-get", "cmake"},
          {"there is no apt-get on this system", "(Debian 12, 13 or testing names;", "    qt6-wayland appstream\n",
           "then run tools/setup.sh again."},
          false}},
        {{"not root and no sudo", true, true, false, 1000, {"qt6-wayland"}},
         {1,
          {},
          {"apt-get", "cmake"},
          {"this is not root and there is no sudo", "    qt6-wayland\n", "then run tools/setup.sh again."},
          false}},
        {{"another system: no dpkg, no apt-get", false, false, false, 1000, {}},
         {1,
          {},
          {"cmake"},
          {"there is no apt-get", "    build-essential cmake pkg-config qt6-base-dev",
           "then run ZV_SKIP_PACKAGES=1 tools/setup.sh"},
          false}},
        {{"apt-get fails", true, true, false, 0, {"qt6-wayland"}, true},
         {1, {}, {"cmake"}, {"apt-get did not succeed", "    qt6-wayland\n"}, false}},
        {{"sudo installs the missing package, the setting passed through it", true, true, true, 1000, {"qt6-wayland"}},
         {0,
          {"sudo DEBIAN_FRONTEND=noninteractive apt-get update -qq", "apt-get noninteractive update -qq",
           QStringLiteral("sudo DEBIAN_FRONTEND=noninteractive apt-get ") + wayland,
           QStringLiteral("apt-get noninteractive ") + wayland, kConfigure},
          {},
          {},
          false}},
        {{"root installs without sudo", true, true, false, 0, {"qt6-wayland"}},
         {0,
          {"apt-get noninteractive update -qq", QStringLiteral("apt-get noninteractive ") + wayland, kConfigure},
          {"sudo"},
          {},
          false}},
        {{"everything in place: quiet, no apt-get, no sudo", true, true, true, 1000, {}},
         {0, {kConfigure, "cmake --build build"}, {"apt-get", "sudo"}, {}, true}},
        {{"another system with its packages in place", false, false, false, 1000, {}, false, true},
         {0, {kConfigure, "cmake --build build"}, {}, {}, true}},
        {{"playing installs only what the game needs and builds it alone",
          true,
          true,
          false,
          0,
          {"qt6-wayland", "libgtest-dev", "lintian"},
          false,
          false,
          true},
         {0,
          {QStringLiteral("apt-get noninteractive ") + wayland + QStringLiteral("\n"), kConfigureToPlay,
           "--target zuvaltrin"},
          {"libgtest-dev", "lintian", "BUILD_TESTING=ON"},
          {},
          false}},
        {{"the tests install their own tools too", true, true, false, 0, {"libgtest-dev", "lintian"}},
         {0,
          {QStringLiteral("apt-get noninteractive ") + kInstall + QStringLiteral(" libgtest-dev lintian\n"),
           kConfigure},
          {"--target"},
          {},
          false}},
    };
    for (const SetupCase& row : cases) {
        SCOPED_TRACE(row.system.name);
        // Tools of the previous row would otherwise still be found, such as a sudo this row must
        // do without.
        Bin.removeRecursively();
        QFile::remove(LogPath());
        ASSERT_TRUE(Root.mkpath(QStringLiteral("bin")));
        MakeSystem(row.system);
        Run(row.system);

        EXPECT_EQ(Script.exitCode(), row.expected.exitStatus);
        const QString output = QString::fromUtf8(Script.readAllStandardOutput());
        const QString errors = QString::fromUtf8(Script.readAllStandardError());
        for (const Text& part : row.expected.errorParts)
            EXPECT_TRUE(errors.contains(part.Value)) << part.Value.toStdString() << " in:\n" << errors.toStdString();
        if (row.expected.quiet) {
            EXPECT_EQ(output + errors, QString());
        }
        const QString log = Log();
        // Where the search for the next call begins. A call found at 0 with 33 characters moves it
        // to 33, so the next one must come later in the log.
        qsizetype from = 0;
        for (const Text& call : row.expected.calls) {
            const qsizetype at = log.indexOf(call.Value, from);
            EXPECT_GE(at, 0) << call.Value.toStdString() << " in:\n" << log.toStdString();
            // A missing call leaves the position alone, so the calls after it are still checked.
            from = at < 0 ? from : at + call.Value.size();
        }
        for (const Text& absent : row.expected.notCalled)
            EXPECT_FALSE(log.contains(absent.Value)) << absent.Value.toStdString() << " in:\n" << log.toStdString();
    }
}

} // namespace
