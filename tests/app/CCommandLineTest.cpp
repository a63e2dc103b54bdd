// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CCommandLine.h"
#include "app/CSingleInstance.h"
#include "tests/support/Utf8Texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using ERequest = CCommandLine::ERequest;

// Tests the command line at two levels. The first tests build CCommandLine in this process and
// check what it makes of a list of arguments. The others start the real program through
// ProgramCommandLineTest, which points XDG_RUNTIME_DIR at a temporary folder and can play the
// running game there; they check exit status, output and what was handed over. The tests walk
// tables of cases, with SCOPED_TRACE naming the row that fails. A test wanting a running game must
// call Claim, and Listen too if requests are to be answered, before Run.
struct ReadingCase
{
    const char* name;
    std::vector<const char*> arguments;
    ERequest request;
    const char* path;
    const char* messagePart;
};

// Checks the request, path, message and exit status of each row together, so a row also shows
// which of them stay empty.
TEST(CommandLineTest, ReadsOneGameHelpVersionOrAMistake)
{
    const std::vector<ReadingCase> cases = {
        {"nothing: a new game", {}, ERequest::Play, "", ""},
        {"a saved game", {"saved/a.zvg"}, ERequest::Play, "saved/a.zvg", ""},
        {"--help", {"--help"}, ERequest::Help, "", "Usage: zuvaltrin [options] [game]"},
        {"-h", {"-h"}, ERequest::Help, "", "-h, --help"},
        {"--version", {"--version"}, ERequest::Version, "", "Zuvaltrin 1.02\nLicense GPL-3.0-or-later"},
        {"-v", {"-v"}, ERequest::Version, "", "Zuvaltrin 1.02"},
        {"help beside a game", {"a.zvg", "--help"}, ERequest::Help, "", "Usage:"},
        {"help beside an option Qt would take", {"-style", "fusion", "--help"}, ERequest::Help, "", "Usage:"},
        {"an unknown option",
         {"--bogus"},
         ERequest::Error,
         "",
         "zuvaltrin: Unknown option '--bogus'.\nTry 'zuvaltrin --help' for more information.\n"},
        {"a dash-named game without --", {"-x.zvg"}, ERequest::Error, "", "Unknown option '-x.zvg'."},
        {"Qt's options and their values pass",
         {"-style", "fusion", "--reverse", "-platform=xcb", "a.zvg"},
         ERequest::Play,
         "a.zvg",
         ""},
        {"an unknown option after Qt's", {"-style", "fusion", "-bogus"}, ERequest::Error, "", "'-bogus'"},
        {"two games", {"a.zvg", "b.zvg"}, ERequest::Error, "", "Only one saved game can be opened."},
        {"-- then a dash-named game", {"--", "-x.zvg"}, ERequest::Play, "-x.zvg", ""},
        {"-- then a name like an option", {"--", "--help"}, ERequest::Play, "--help", ""},
        {"a game then --", {"a.zvg", "--"}, ERequest::Play, "a.zvg", ""},
    };
    for (const ReadingCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The list starts with the program's own path, as argv does; the row's arguments follow
        // it.
        const CCommandLine line(QStringList{QStringLiteral("/usr/games/zuvaltrin")} + Utf8Texts(row.arguments));
        EXPECT_EQ(line.What(), row.request);
        EXPECT_EQ(line.Path(), QString::fromUtf8(row.path));
        // Every text contains the empty string, so a row with an empty part says nothing about the
        // message.
        EXPECT_TRUE(line.Message().contains(QString::fromUtf8(row.messagePart))) << line.Message().toStdString();
        // Only a mistake on the line ends with 2; help and version count as success.
        EXPECT_EQ(line.ExitStatus(), row.request == ERequest::Error ? 2 : 0);
    }
}

struct QtShareCase
{
    const char* name;
    std::vector<const char*> arguments;
    // How many leading arguments Qt is given, the program's name included.
    int shown;
};

// What follows "--" is a file name even when it looks like one of Qt's options, so Qt must not get
// to see it.
TEST(CommandLineTest, QtSeesOnlyWhatComesBeforeTheEndOfOptions)
{
    // In the second row the name, "-style" and "fusion" come before "--", which makes 3; the "--"
    // itself isn't counted.
    const std::vector<QtShareCase> cases = {
        {"no --: everything", {"zuvaltrin", "-style", "fusion", "a.zvg"}, 4},
        {"--: what comes before it", {"zuvaltrin", "-style", "fusion", "--", "-reverse"}, 3},
        {"only the program", {"zuvaltrin", "--", "-x.zvg"}, 1},
    };
    for (const QtShareCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CCommandLine::QtArgumentCount(Utf8Texts(row.arguments)), row.shown);
    }
}

// The real program beside a running game: this process listens where the
// running game would, in a runtime folder of its own.
class ProgramCommandLineTest : public testing::Test
{
protected:
    ProgramCommandLineTest() : SavedRuntime(qgetenv("XDG_RUNTIME_DIR"))
    {
        QFile::setPermissions(Runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Set before the server name is asked for and before any program starts: this process and
        // the programs it starts then use the same temporary folder, away from a game the user may
        // have running.
        qputenv("XDG_RUNTIME_DIR", Runtime.path().toLocal8Bit());
        // Only made here, not claimed: each test decides whether a running game exists.
        Running = std::make_unique<CSingleInstance>(CSingleInstance::UserServerName());
    }
    ~ProgramCommandLineTest() override
    {
        // The instance goes while the variable still names the folder it was made for.
        Running.reset();
        qputenv("XDG_RUNTIME_DIR", SavedRuntime);
    }

    // Runs the program to its end (ten seconds at most) while serving the
    // running game's socket.
    void Run(const QStringList& arguments)
    {
        // Relative names such as "a.zvg" are resolved in this folder, which the handover test
        // relies on.
        Program.setWorkingDirectory(Work.path());
        Program.start(QStringLiteral(ZV_PROGRAM), arguments);
        ASSERT_TRUE(Program.waitForStarted());
        // Up to 1000 waits of 10 ms. The waits are short because the running game's socket is
        // served by this process's event loop: one long wait would leave the program's request
        // unanswered until it gave up.
        for (int i = 0; i < 1000 && Program.state() != QProcess::NotRunning; ++i) {
            QCoreApplication::processEvents();
            Program.waitForFinished(10);
        }
        if (Program.state() != QProcess::NotRunning) {
            // The killed program is also waited for, so that Program can be started again for the
            // next row.
            Program.kill();
            Program.waitForFinished();
            // Ends Run alone; the calling test carries on with its own checks.
            FAIL() << "the program kept running";
        }
        // Delivers a request that came in during the last wait, before the caller counts the
        // requests.
        QCoreApplication::processEvents();
    }

    QByteArray SavedRuntime;
    QTemporaryDir Runtime;
    QTemporaryDir Work;
    std::unique_ptr<CSingleInstance> Running;
    // One object for all rows of a test: an environment set on it stays for later runs until it is
    // replaced.
    QProcess Program;
};

// The texts are parts to look for, so an empty one accepts any output; the exit status and the
// handover are compared exactly.
struct ProgramCase
{
    const char* name;
    std::vector<const char*> arguments;
    int exitStatus;
    const char* output;
    const char* errors;
    // What the running game received; null when it was not touched.
    const char* handedOver;
};

// Help, version and mistakes are answered by the started program itself, even though a running
// game is there to take requests.
TEST_F(ProgramCommandLineTest, AnswersWithoutTouchingTheRunningGameUnlessAGameIsMeant)
{
    ASSERT_TRUE(Running->Claim());
    // Claim alone isn't enough here: a claimed instance that doesn't listen leaves the start
    // without an answer.
    Running->Listen();
    QSignalSpy requests(Running.get(), &CSingleInstance::OpenRequested);
    const std::vector<ProgramCase> cases = {
        {"--help", {"--help"}, 0, "Usage: zuvaltrin [options] [game]", "", nullptr},
        {"--version", {"--version"}, 0, "Zuvaltrin 1.02\n", "", nullptr},
        {"an unknown option", {"--bogus"}, 2, "", "zuvaltrin: Unknown option '--bogus'.", nullptr},
        {"two games", {"a.zvg", "b.zvg"}, 2, "", "Only one saved game can be opened.", nullptr},
        {"a saved game goes to the running game", {"a.zvg"}, 0, "", "", "a.zvg"},
        {"-- then a dash-named game", {"--", "-x.zvg"}, 0, "", "", "-x.zvg"},
        {"-- then a name Qt would take", {"--", "-reverse"}, 0, "", "", "-reverse"},
    };
    for (const ProgramCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The spy gathers over all rows; without this the second handed-over game would be counted
        // as two requests.
        requests.clear();
        Run(Utf8Texts(row.arguments));
        EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(Program.exitCode(), row.exitStatus);
        const QString output = QString::fromLocal8Bit(Program.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(Program.readAllStandardError());
        EXPECT_TRUE(output.contains(QString::fromUtf8(row.output))) << output.toStdString();
        EXPECT_TRUE(errors.contains(QString::fromUtf8(row.errors))) << errors.toStdString();
        if (!row.handedOver) {
            // Checked after Run has processed the last events, so a late request would show up
            // here.
            EXPECT_EQ(requests.size(), 0);
            continue;
        }
        // Stops the test on a mismatch, as the next line reads the first request.
        ASSERT_EQ(requests.size(), 1);
        // The path arrives absolute: "a.zvg" started in Work is handed over as Work's path plus
        // "a.zvg", since the running game may have another working folder.
        EXPECT_EQ(requests.at(0).at(0).toString(), QDir(Work.path()).filePath(QString::fromUtf8(row.handedOver)));
    }
}

struct LanguageCase
{
    const char* name;
    const char* lang;   // the system's locale
    int storedLanguage; // the profile's Language, -1 for a first start
    std::vector<const char*> arguments;
    const char* output; // a part of what the program says
};

// The command line speaks the interface language: the profile's, or at a
// first start the system's.
TEST_F(ProgramCommandLineTest, SpeaksTheProfilesLanguageOrAtAFirstStartTheSystems)
{
    // In the stored column 1 is English and 0 is Russian. The rows set system and profile against
    // each other both ways, so neither language can pass merely by being the default.
    const std::vector<LanguageCase> cases = {
        {"a Russian system at a first start",
         "ru_RU.UTF-8",
         -1,
         {"--help"},
         "Использование: zuvaltrin [параметры] [игра]"},
        {"the headings in Russian", "ru_RU.UTF-8", -1, {"--help"}, "Параметры:\n  -h, --help"},
        {"a German system: the English text", "de_DE.UTF-8", -1, {"--help"}, "Options:\n  -h, --help"},
        {"another system: English", "fr_FR.UTF-8", -1, {"--help"}, "Usage: zuvaltrin [options] [game]"},
        {"a stored English wins over a Russian system", "ru_RU.UTF-8", 1, {"--help"}, "Options:"},
        {"a stored Russian wins over the C locale", "C.UTF-8", 0, {"--version"}, "Лицензия GPL-3.0-or-later"},
        {"a Russian mistake",
         "ru_RU.UTF-8",
         -1,
         {"a.zvg", "b.zvg"},
         "Открыть можно только одну сохранённую игру.\nПодробнее: «zuvaltrin --help»."},
    };
    for (const LanguageCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A new folder for each row, so a language stored by one row can't reach the next; with -1
        // it stays empty, which makes a first start.
        QTemporaryDir config;
        if (row.storedLanguage >= 0) {
            // The settings object lives only in this block: its destructor writes the file, which
            // must be there before the program starts.
            QSettings profile(config.filePath(QStringLiteral("Zuvaltrin2001/Zuvaltrin.ini")), QSettings::IniFormat);
            profile.setValue(QStringLiteral("Setup/Language"), row.storedLanguage);
        }
        // Copied after the fixture changed XDG_RUNTIME_DIR, so the program still gets the
        // temporary runtime folder.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These take precedence over LANG; left in, the tester's own locale would decide the
        // language instead of the row.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), QString::fromLatin1(row.lang));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        Program.setProcessEnvironment(environment);
        Run(Utf8Texts(row.arguments));
        // Help goes to standard output and mistakes to standard error; joined, one expected text
        // serves both kinds of row.
        const QString said = QString::fromUtf8(Program.readAllStandardOutput() + Program.readAllStandardError());
        EXPECT_TRUE(said.contains(QString::fromUtf8(row.output))) << said.toStdString();
    }
}

// The settings are read first of all, as text only: Qt's notation for a
// stored picture (which Qt would build into a pixmap before the
// application object exists, and abort) is passed over.
TEST_F(ProgramCommandLineTest, ASettingsFileOfAnyContentStillLetsTheProgramStart)
{
    QTemporaryDir config;
    // QFile doesn't create missing folders, so the profile's folder is made first.
    QDir().mkpath(config.filePath(QStringLiteral("Zuvaltrin2001")));
    QFile ini(config.filePath(QStringLiteral("Zuvaltrin2001/Zuvaltrin.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The doubled backslashes put the escapes into the file as text, which is how an INI file
    // stores such a value. Language stands after the picture, so the reader has to get past it.
    ini.write("[Setup]\nZzz=@Variant(\\0\\0\\0\\x41\\0\\0\\0\\x1\\x89PNG\\r\\n\\x1a\\n)\nLanguage=1\n");
    // Closing flushes the text to disk before the program reads it.
    ini.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    Program.setProcessEnvironment(environment);
    Run({QStringLiteral("--version")});
    // An abort would count as a crash exit, and the exit code below means something only after a
    // normal one.
    EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit) << "no abort";
    EXPECT_EQ(Program.exitCode(), 0);
    EXPECT_TRUE(Program.readAllStandardOutput().startsWith("Zuvaltrin ")) << "in the stored language, English";
}

// A later start that gets no answer from the running game runs no second
// game: it says so and ends with status 1.
TEST_F(ProgramCommandLineTest, AStartThatCannotReachTheRunningGameEndsWithStatusOne)
{
    struct Case
    {
        const char* name;
        bool listening;
        // Connections opened here and left idle, to use up the running game's places.
        int heldConnections;
    };
    // Two ways to get no answer: nobody listens at all, or the listener has no place left for one
    // more connection.
    const std::vector<Case> cases = {
        {"the running game takes no request", false, 0},
        {"every connection of the running game is held", true, CSingleInstance::kMaxConnections},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Idle connections are kept longer than the start tries.
        Running = std::make_unique<CSingleInstance>(CSingleInstance::UserServerName(), std::chrono::seconds(30));
        // The assignment above has already destroyed the instance of the row before, so its claim
        // is no longer in the way.
        ASSERT_TRUE(Running->Claim());
        if (row.listening)
            Running->Listen();
        QSignalSpy requests(Running.get(), &CSingleInstance::OpenRequested);
        // Lives to the end of the row: the sockets have to stay open while the program runs.
        std::vector<std::unique_ptr<QLocalSocket>> held;
        for (int i = 0; i < row.heldConnections; ++i) {
            held.push_back(std::make_unique<QLocalSocket>());
            held.back()->connectToServer(CSingleInstance::UserServerName());
            // Each connection must be made before the next step, or a place might still be free
            // when the program tries.
            ASSERT_TRUE(held.back()->waitForConnected(1000));
        }
        Run({QStringLiteral("a.zvg")});
        EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(Program.exitCode(), 1);
        const QString errors = QString::fromLocal8Bit(Program.readAllStandardError());
        EXPECT_TRUE(errors.contains(QStringLiteral("did not answer within 2 seconds: no second game is started")))
            << errors.toStdString();
        // A request that got through after all would mean the game was opened although the program
        // reported a failure.
        EXPECT_EQ(requests.size(), 0);
    }
}

// Running is never claimed in this test, so no running game takes the start over and a correct
// line gets as far as the display.
TEST_F(ProgramCommandLineTest, WithoutADisplayTheProgramSaysSoAndEndsWithStatusOneUnlessTheLineIsWrong)
{
    struct Case
    {
        const char* name;
        const char* display; // null: not set
        std::vector<const char*> arguments;
        int exitStatus;
        const char* errors;
    };
    // The status tells which check came first: 1 for the display, 2 for the line. The last two
    // rows have both faults and expect 2.
    const std::vector<Case> cases = {
        {"DISPLAY not set", nullptr, {}, 1, "could not connect to display"},
        {"DISPLAY unreachable", ":9999", {}, 1, "could not connect to display"},
        // A mistake on the line is told first, as with a display.
        {"an unknown option", nullptr, {"--bogus"}, 2, "zuvaltrin: Unknown option '--bogus'."},
        {"two games", ":9999", {"a.zvg", "b.zvg"}, 2, "Only one saved game can be opened."},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Names the platform outright, so one set for the test run, such as offscreen, can't stand
        // in for the missing display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Null leaves the variable out altogether, which is a different case from a display that
        // is named but can't be reached.
        if (row.display)
            environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(row.display));
        Program.setProcessEnvironment(environment);
        Run(Utf8Texts(row.arguments));
        EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit) << "no abort, no core dump";
        EXPECT_EQ(Program.exitCode(), row.exitStatus);
        const QString errors = QString::fromLocal8Bit(Program.readAllStandardError());
        EXPECT_TRUE(errors.contains(QString::fromUtf8(row.errors))) << errors.toStdString();
    }
}

} // namespace
