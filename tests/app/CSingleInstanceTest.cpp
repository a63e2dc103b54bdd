// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CSingleInstance.h"
#include "tests/support/RealTimeBound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <future>
#include <latch>
#include <thread>
#include <vector>

namespace {

// Checks that a later start hands its path to the game already running, and that the running game
// keeps its lock and socket through misuse. Running lives on the test's thread and answers from
// its event loop, so a test that waits for it must keep processing events while the later start
// blocks elsewhere. The usual path is StartRunning, a spy on OpenRequested, then
// HandOverFromLaterStart, which returns the sender's result while the spy holds what the receiver
// got. SendRaw goes around the sending side and writes bytes straight to the socket.
class SingleInstanceTest : public testing::Test
{
protected:
    // The later start runs on a thread of its own, as it would in a process
    // of its own, while this thread serves the running game.
    bool HandOverFromLaterStart(const QString& path)
    {
        // The path is copied into the task, and the sending instance is created, used and
        // destroyed on the worker thread. Running stays with the thread that owns it.
        std::future<bool> handedOver =
            std::async(std::launch::async, [this, path] { return CSingleInstance(Name).HandOver(path); });
        // A zero wait only asks whether the result is there. Blocking on it here would starve the
        // event loop that has to answer, and the hand-over would fail although the game is
        // running.
        while (handedOver.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return handedOver.get();
    }

    // Declared before Name and Running because members are built in this order and destroyed in
    // reverse: the folder exists before the path is formed, and Running is gone before the folder
    // is removed.
    QTemporaryDir Folder;
    // Sends raw bytes as a hostile program would; true when the running game
    // hung up within `waitMs`.
    bool SendRaw(const QByteArray& bytes, int waitMs = 3000)
    {
        QLocalSocket socket;
        socket.connectToServer(Name);
        // A failed connection gives the same false as a game that doesn't hang up, so a test that
        // expects true also proves that the connection was made.
        if (!socket.waitForConnected(1000))
            return false;
        socket.write(bytes);
        socket.flush();
        QElapsedTimer timer;
        timer.start();
        // Both ends of the connection live on this thread. Processing events lets the running game
        // read and hang up, and the short wait lets this end notice it.
        while (socket.state() != QLocalSocket::UnconnectedState && timer.elapsed() < waitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            socket.waitForDisconnected(5);
        }
        return socket.state() == QLocalSocket::UnconnectedState;
    }

    // Claims the game and takes requests, as a start does.
    bool StartRunning()
    {
        // A lost claim ends here without listening, because the socket then belongs to another
        // instance.
        if (!Running.Claim())
            return false;
        Running.Listen();
        return true;
    }

    // A path inside the temporary folder keeps the tests away from a game the user may be running
    // and from each other.
    QString Name = QDir(Folder.path()).filePath(QStringLiteral("zuvaltrin-test"));
    // The 300 ms is how long an idle connection is kept. It lies well below the 3000 ms that
    // SendRaw waits, so a silent connection is seen to close in time.
    CSingleInstance Running{Name, std::chrono::milliseconds(300)};
};

// One hand-over: the path given to the later start and the path the running game should report.
// They differ where the sender has to resolve the path first.
struct HandOverCase
{
    const char* name;
    QString path;
    QString received;
};

// A slot that asks a question runs an event loop of its own, in which the
// answered connection closes and goes away.
TEST_F(SingleInstanceTest, ARequestMayRunAnEventLoopUntilItsConnectionIsGone)
{
    ASSERT_TRUE(StartRunning());
    bool connectionGone = false;
    QObject::connect(&Running, &CSingleInstance::OpenRequested, &Running, [this, &connectionGone] {
        // Accepted connections are children of Running, so an empty list means that the one being
        // answered has been destroyed while this slot still runs. Running then has to carry on
        // after the signal without it.
        connectionGone = QTest::qWaitFor([this] { return Running.findChildren<QLocalSocket*>().isEmpty(); }, 3000);
    });
    // The spy is connected after the slot, and direct connections are called in the order they
    // were made. A recorded request therefore means that the slot has finished and connectionGone
    // is final.
    QSignalSpy requests(&Running, &CSingleInstance::OpenRequested);
    EXPECT_TRUE(HandOverFromLaterStart(QStringLiteral("/games/a.zvg")));
    // The signal may already have come while the hand-over was processing events. wait() counts
    // only signals that arrive after it is called, so without the size check it would time out on
    // a request already recorded.
    ASSERT_TRUE(requests.size() == 1 || requests.wait(2000));
    EXPECT_TRUE(connectionGone);
    EXPECT_TRUE(HandOverFromLaterStart(QStringLiteral("/games/b.zvg"))) << "and the game still listens";
}

TEST_F(SingleInstanceTest, TheRunningGameReceivesTheLaterStartsPath)
{
    ASSERT_TRUE(StartRunning());
    QSignalSpy requests(&Running, &CSingleInstance::OpenRequested);
    // The relative row is resolved against the sender's working directory, since the running game
    // may have been started in another one. The empty row still raises a request, with no path in
    // it.
    const std::vector<HandOverCase> cases = {
        {"an absolute path", QStringLiteral("/games/my game.zvg"), QStringLiteral("/games/my game.zvg")},
        {"a relative path", QStringLiteral("saved/a.zvg"),
         QDir::current().absoluteFilePath(QStringLiteral("saved/a.zvg"))},
        {"no path: only to the front", QString(), QString()},
    };
    for (const HandOverCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The spy keeps adding up, so without this at(0) would be the first row's request in the
        // later rows too.
        requests.clear();
        EXPECT_TRUE(HandOverFromLaterStart(row.path));
        ASSERT_TRUE(requests.size() == 1 || requests.wait(2000));
        EXPECT_EQ(requests.at(0).at(0).toString(), row.received);
    }
}

TEST_F(SingleInstanceTest, WithoutARunningGameNothingIsHandedOver)
{
    // Running is built but has claimed nothing, so no one listens at Name.
    EXPECT_FALSE(HandOverFromLaterStart(QStringLiteral("/games/a.zvg")));
}

TEST_F(SingleInstanceTest, ASocketLeftByACrashedGameIsTakenOver)
{
    // An ordinary file is enough to stand for the leftover: the path is taken, yet nobody listens
    // on it or holds the lock. Claim has to replace it instead of failing because the name exists.
    QFile stale(Name);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    ASSERT_TRUE(StartRunning());
    QSignalSpy requests(&Running, &CSingleInstance::OpenRequested);
    EXPECT_TRUE(HandOverFromLaterStart(QStringLiteral("/games/a.zvg")));
    EXPECT_TRUE(requests.size() == 1 || requests.wait(2000));
}

TEST_F(SingleInstanceTest, MessagesThatBreakTheRulesAreDroppedWithTheirConnection)
{
    ASSERT_TRUE(StartRunning());
    QSignalSpy requests(&Running, &CSingleInstance::OpenRequested);
    // The second row begins with a slash and ends with a line feed, so its length alone is what
    // breaks the rules. The NUL row passes its length explicitly because a plain C string would
    // end at the NUL. The last two rows send no complete message and depend on the idle limit.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"longer than a message without a line feed", QByteArray(CSingleInstance::kMaxMessage + 100, 'a')},
        {"longer than a message with a line feed", QByteArray(CSingleInstance::kMaxMessage + 1, '/') + '\n'},
        {"a NUL inside the path", QByteArray("/games/a.zvg\0/etc/passwd\n", 26)},
        {"a relative path", "saved/a.zvg\n"},
        {"no line feed: the idle connection is closed", "/games/a.zvg"},
        {"nothing at all", QByteArray()},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(SendRaw(bytes)) << "the running game hangs up";
        // Gives a request that is still on its way the chance to arrive before the count is taken.
        QCoreApplication::processEvents();
        EXPECT_EQ(requests.size(), 0);
    }
    EXPECT_TRUE(HandOverFromLaterStart(QStringLiteral("/games/after.zvg"))) << "the game still listens";
    ASSERT_TRUE(requests.size() == 1 || requests.wait(2000));
    EXPECT_EQ(requests.at(0).at(0).toString(), QStringLiteral("/games/after.zvg"));
}

TEST_F(SingleInstanceTest, ASecondGameLeavesTheRunningGamesSocketAlone)
{
    ASSERT_TRUE(StartRunning());
    {
        // The inner scope destroys the refused instance before the checks below, because its
        // destructor must not remove a socket it doesn't own.
        CSingleInstance second(Name);
        EXPECT_FALSE(second.Claim()) << "the running game holds the lock";
    }
    EXPECT_TRUE(QFileInfo::exists(Name));
    QSignalSpy requests(&Running, &CSingleInstance::OpenRequested);
    EXPECT_TRUE(HandOverFromLaterStart(QStringLiteral("/games/a.zvg")));
    EXPECT_TRUE(requests.size() == 1 || requests.wait(2000));
}

TEST_F(SingleInstanceTest, RunningOutOfDescriptorsKeepsTheSocket)
{
    ASSERT_TRUE(StartRunning());
    QSignalSpy requests(&Running, &CSingleInstance::OpenRequested);
    // A later start connects, then this process runs out of descriptors
    // before the running game takes the connection.
    QLocalSocket waiting;
    waiting.connectToServer(Name);
    // The system completes the connection from the listening queue, and this wait doesn't run the
    // game's event handling. The connection is therefore still waiting to be accepted when the
    // limit drops.
    ASSERT_TRUE(waiting.waitForConnected(1000));
    waiting.write("/games/lost.zvg\n");
    waiting.flush();
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    // dup returns the lowest free number, and the limit is one above the highest number allowed.
    // If dup gives 12, the limit becomes 13 and nothing new can be opened. The hard limit stays as
    // it was, so the soft one can be raised again.
    const rlimit lowered{static_cast<rlim_t>(::dup(0) + 1), limit.rlim_max};
    std::vector<int> filled;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    // Takes up whatever number may still be free below the limit, until dup fails.
    for (int fd; (fd = ::dup(0)) >= 0;)
        filled.push_back(fd);
    // Lets the running game try to accept the waiting connection while no descriptor is left for
    // it.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    for (int fd : filled)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &limit);

    EXPECT_TRUE(QFileInfo::exists(Name)) << "the socket file stays";
    EXPECT_TRUE(HandOverFromLaterStart(QStringLiteral("/games/next.zvg"))) << "and the game still listens";
    // The waiting connection may be served too once descriptors are free again, so more than one
    // request is fine and the last one is compared.
    ASSERT_TRUE(!requests.isEmpty() || requests.wait(2000));
    EXPECT_EQ(requests.last().at(0).toString(), QStringLiteral("/games/next.zvg"));
}

// Surroundings where the game can't keep a second one out: it runs, says
// so in one line, and puts nothing where others may reach it.
TEST_F(SingleInstanceTest, OnlyAFolderOfTheUsersOwnHoldsTheLockAndTheSocket)
{
    enum class Kind { OpenToOthers, Link, FifoLock };
    struct Case
    {
        const char* name;
        Kind kind;
    };
    const std::vector<Case> cases = {
        {"a folder others may enter", Kind::OpenToOthers},
        {"a link to a private folder", Kind::Link},
        {"a FIFO in the lock's place", Kind::FifoLock},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A fresh folder for each row, so that the check for an empty folder can't meet files of
        // an earlier row.
        QTemporaryDir base;
        const QDir dir(base.path());
        QString folder = dir.filePath(QStringLiteral("run"));
        ASSERT_TRUE(dir.mkdir(QStringLiteral("run")));
        // Set explicitly because the mode mkdir gives depends on the umask. The link row's target
        // is private at 0700, so the link itself is what disqualifies it.
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), row.kind == Kind::OpenToOthers ? 0755 : 0700), 0);
        if (row.kind == Kind::Link) {
            ASSERT_TRUE(QFile::link(folder, dir.filePath(QStringLiteral("link"))));
            folder = dir.filePath(QStringLiteral("link"));
        }
        const QString name = QDir(folder).filePath(QStringLiteral("zuvaltrin-test"));
        if (row.kind == Kind::FifoLock) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(name + QStringLiteral(".lock")).constData(), 0600), 0);
        }
        CSingleInstance first(name);
        // False would mean that another game is running. Here the claim succeeds and Trouble
        // carries the warning, so the player can still play.
        EXPECT_TRUE(first.Claim()) << "the game runs";
        EXPECT_TRUE(first.Trouble().contains(QStringLiteral("can't keep a second game out")))
            << first.Trouble().toStdString();
        EXPECT_FALSE(first.Trouble().contains(QLatin1Char('\n'))) << "one line";
        // In this row the folder itself is private and just the lock is unusable, so the socket is
        // still made and refuses the second instance.
        if (row.kind == Kind::FifoLock) {
            CSingleInstance second(name);
            EXPECT_FALSE(second.Claim()) << "the socket still keeps a second game out";
        } else {
            // Sockets and FIFOs are listed only with QDir::System; without it one left here would
            // go unseen.
            EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty())
                << "nothing is made there";
        }
    }
}

// Where the runtime folder does not qualify, a private folder of the game's
// own in the temporary folder holds them.
TEST_F(SingleInstanceTest, WithoutARuntimeFolderOfItsOwnTheGameMakesAPrivateOne)
{
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemporary = qgetenv("TMPDIR");
    QTemporaryDir temporary;
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QString own = QStringLiteral("zuvaltrin-%1").arg(::getuid());
    // Folder and socket share one name: for user 1000 this is zuvaltrin-1000/zuvaltrin-1000 under
    // TMPDIR.
    const QString expected = QDir(QDir(temporary.path()).filePath(own)).filePath(own);
    QTemporaryDir shared;
    ::chmod(QFile::encodeName(shared.path()).constData(), 0755);
    QTemporaryDir deep;
    // A Unix socket address holds 108 bytes on Linux. The 100 letters, a slash and a name such as
    // zuvaltrin-1000 already make 115, so this folder fails by length although its mode is
    // private.
    const QString tooLong = QDir(deep.path()).filePath(QString(100, QLatin1Char('d')));
    ASSERT_TRUE(QDir().mkdir(tooLong));
    ::chmod(QFile::encodeName(tooLong).constData(), 0700);
    struct Case
    {
        const char* name;
        std::optional<QString> runtime;
    };
    const std::vector<Case> cases = {
        {"no runtime folder", std::nullopt},
        {"a relative one", QStringLiteral("run")},
        {"one others may enter", shared.path()},
        {"one whose socket's path would be too long", tooLong},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.runtime)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(*row.runtime));
        else
            qunsetenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(CSingleInstance::UserServerName(), expected);
        struct stat status = {};
        // lstat doesn't follow links, so a link to a folder would fail the directory check below.
        // The first row sees the folder newly made; the later rows find it there and must accept
        // it.
        ASSERT_EQ(::lstat(QFile::encodeName(QFileInfo(expected).absolutePath()).constData(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        // Goes away at the end of the row and releases the lock, so the next row can claim the
        // same name.
        CSingleInstance instance(expected);
        EXPECT_TRUE(instance.Claim());
        EXPECT_TRUE(instance.Trouble().isEmpty()) << instance.Trouble().toStdString();
    }
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    if (savedTemporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTemporary);
}

// A program of another user listening on the socket's path (root can set
// one up) never hears the path.
TEST_F(SingleInstanceTest, APathIsNeverHandedToAnotherUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can listen as another user";
    // Brings the number of bytes the child read back to the test.
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const QByteArray path = QFile::encodeName(Name);
    const pid_t other = ::fork();
    // The child uses plain system calls and leaves through _exit, so no destructor of the copied
    // test objects runs in it and removes the folder the test still needs.
    if (other == 0) {
        // Binds as root in our folder, then listens as nobody: its peer
        // credentials are nobody's.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
        // The group is changed before the user because a process that has given up root may no
        // longer change its group.
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::setgid(65534) != 0
            || ::setuid(65534) != 0 || ::listen(fd, 4) != 0)
            ::_exit(1);
        const int client = ::accept(fd, nullptr, nullptr);
        pollfd readable{client, POLLIN, 0};
        char bytes[256];
        // Zero stands for a closed connection or three silent seconds; a positive count means that
        // bytes were heard.
        const ssize_t got = ::poll(&readable, 1, 3000) > 0 ? ::read(client, bytes, sizeof bytes) : 0;
        // Sends the answer of a real game, so a sender that looked at the answer alone would take
        // the hand-over as done.
        [[maybe_unused]] ssize_t done = ::write(client, "OK\n", 3);
        done = ::write(told[1], &got, sizeof got);
        ::_exit(0);
    }
    ::close(told[1]);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFileInfo::exists(Name); }, 3000));
    EXPECT_FALSE(CSingleInstance(Name).HandOver(QStringLiteral("/games/secret.zvg")));
    ssize_t heard = -1;
    // Blocks until the child reports. The parent's copy of the writing end is closed above, so a
    // child that dies early gives a short read instead of a hang.
    EXPECT_EQ(::read(told[0], &heard, sizeof heard), ssize_t{sizeof heard});
    EXPECT_EQ(heard, 0) << "the other user heard nothing";
    ::close(told[0]);
    int status = 0;
    ::waitpid(other, &status, 0);
}

TEST_F(SingleInstanceTest, OfTwoClaimsAtTheSameInstantExactlyOneHolds)
{
    // Which claim wins depends on timing, so a single round could miss a clash.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        CSingleInstance first(Name);
        CSingleInstance second(Name);
        // Holds both threads until the second has arrived, which brings the two claims as close
        // together as possible.
        std::latch ready(2);
        const auto claim = [&ready](CSingleInstance& start) {
            ready.arrive_and_wait();
            return start.Claim();
        };
        std::future<bool> firstClaimed = std::async(std::launch::async, claim, std::ref(first));
        std::future<bool> secondClaimed = std::async(std::launch::async, claim, std::ref(second));
        // Differing results mean one winner; two winners or two losers both fail.
        EXPECT_NE(firstClaimed.get(), secondClaimed.get());
    }
    EXPECT_TRUE(Running.Claim()) << "the lock goes with the game that held it";
}

TEST_F(SingleInstanceTest, ARequestThatComesDuringTheStartWaitsForIt)
{
    // Claims without listening, the state a game is in while it is still loading.
    ASSERT_TRUE(Running.Claim());
    QSignalSpy requests(&Running, &CSingleInstance::OpenRequested);
    QLocalSocket later;
    later.connectToServer(Name);
    ASSERT_TRUE(later.waitForConnected(1000)) << "the claimed socket takes connections at once";
    later.write("/games/early.zvg\n");
    later.flush();
    Running.Listen();
    // There is no size check before this wait, so the request has to come from the event loop
    // after Listen returns; a signal sent from inside Listen would make the wait time out.
    ASSERT_TRUE(requests.wait(2000));
    EXPECT_EQ(requests.at(0).at(0).toString(), QStringLiteral("/games/early.zvg"));
    EXPECT_TRUE(QTest::qWaitFor([&later] { return later.bytesAvailable() >= 3 || later.waitForReadyRead(10); }, 2000));
    EXPECT_EQ(later.readAll(), QByteArray("OK\n")) << "and the later start is told";
}

TEST_F(SingleInstanceTest, AGameWhoseEveryConnectionIsHeldIsNotReachedAndTheLaterStartGivesUp)
{
    // Idle connections are kept longer than a later start tries.
    const QString name = Name + QStringLiteral("-flooded");
    // With the 300 ms of the fixture the held connections would be closed during the attempt and
    // free a place for the later start.
    CSingleInstance flooded(name, std::chrono::seconds(30));
    ASSERT_TRUE(flooded.Claim());
    flooded.Listen();
    QSignalSpy requests(&flooded, &CSingleInstance::OpenRequested);
    std::vector<std::unique_ptr<QLocalSocket>> held;
    // Takes up the full number of connections the game serves at once, without sending anything.
    for (int i = 0; i < CSingleInstance::kMaxConnections; ++i) {
        held.push_back(std::make_unique<QLocalSocket>());
        held.back()->connectToServer(name);
        ASSERT_TRUE(held.back()->waitForConnected(1000));
    }
    // Works as HandOverFromLaterStart does, but for this name. The reference to name stays valid
    // because the result is fetched before the lambda returns.
    const auto handOver = [&name](const QString& path) {
        std::future<bool> handedOver =
            std::async(std::launch::async, [&name, path] { return CSingleInstance(name).HandOver(path); });
        while (handedOver.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return handedOver.get();
    };
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(handOver(QStringLiteral("/games/lost.zvg")));
    // A little under the two seconds, to leave room for timer rounding.
    EXPECT_GE(timer.elapsed(), 1900) << "it tries for two seconds";
    EXPECT_LT(timer.elapsed(), RealTimeBoundMs(4000));
    EXPECT_EQ(requests.size(), 0);
    // Destroying the sockets closes their connections. The next hand-over processes events, and in
    // that time the game notices and frees the places.
    held.clear();
    EXPECT_TRUE(handOver(QStringLiteral("/games/after.zvg"))) << "the game serves again once the flood is gone";
}

} // namespace
