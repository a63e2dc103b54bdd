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
#include <sys/resource.h>
#include <unistd.h>
#include <future>
#include <latch>
#include <thread>
#include <vector>

namespace {

class SingleInstanceTest : public testing::Test
{
protected:
    // The later start runs on a thread of its own, as it would in a process
    // of its own, while this thread serves the running game.
    bool HandOverFromLaterStart(const QString& path)
    {
        std::future<bool> handedOver =
            std::async(std::launch::async, [this, path] { return CSingleInstance(Name).HandOver(path); });
        while (handedOver.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return handedOver.get();
    }

    QTemporaryDir Folder;
    // Sends raw bytes as a hostile program would; true when the running game
    // hung up within `waitMs`.
    bool SendRaw(const QByteArray& bytes, int waitMs = 3000)
    {
        QLocalSocket socket;
        socket.connectToServer(Name);
        if (!socket.waitForConnected(1000))
            return false;
        socket.write(bytes);
        socket.flush();
        QElapsedTimer timer;
        timer.start();
        while (socket.state() != QLocalSocket::UnconnectedState && timer.elapsed() < waitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            socket.waitForDisconnected(5);
        }
        return socket.state() == QLocalSocket::UnconnectedState;
    }

    // Claims the game and takes requests, as a start does.
    bool StartRunning()
    {
        if (!Running.Claim())
            return false;
        Running.Listen();
        return true;
    }

    QString Name = QDir(Folder.path()).filePath(QStringLiteral("zuvaltrin-test"));
    CSingleInstance Running{Name, std::chrono::milliseconds(300)};
};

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
        connectionGone = QTest::qWaitFor([this] { return Running.findChildren<QLocalSocket*>().isEmpty(); }, 3000);
    });
    QSignalSpy requests(&Running, &CSingleInstance::OpenRequested);
    EXPECT_TRUE(HandOverFromLaterStart(QStringLiteral("/games/a.zvg")));
    ASSERT_TRUE(requests.size() == 1 || requests.wait(2000));
    EXPECT_TRUE(connectionGone);
    EXPECT_TRUE(HandOverFromLaterStart(QStringLiteral("/games/b.zvg"))) << "and the game still listens";
}

TEST_F(SingleInstanceTest, TheRunningGameReceivesTheLaterStartsPath)
{
    ASSERT_TRUE(StartRunning());
    QSignalSpy requests(&Running, &CSingleInstance::OpenRequested);
    const std::vector<HandOverCase> cases = {
        {"an absolute path", QStringLiteral("/games/my game.zvg"), QStringLiteral("/games/my game.zvg")},
        {"a relative path", QStringLiteral("saved/a.zvg"),
         QDir::current().absoluteFilePath(QStringLiteral("saved/a.zvg"))},
        {"no path: only to the front", QString(), QString()},
    };
    for (const HandOverCase& row : cases) {
        SCOPED_TRACE(row.name);
        requests.clear();
        EXPECT_TRUE(HandOverFromLaterStart(row.path));
        ASSERT_TRUE(requests.size() == 1 || requests.wait(2000));
        EXPECT_EQ(requests.at(0).at(0).toString(), row.received);
    }
}

TEST_F(SingleInstanceTest, WithoutARunningGameNothingIsHandedOver)
{
    EXPECT_FALSE(HandOverFromLaterStart(QStringLiteral("/games/a.zvg")));
}

TEST_F(SingleInstanceTest, ASocketLeftByACrashedGameIsTakenOver)
{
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
    ASSERT_TRUE(waiting.waitForConnected(1000));
    waiting.write("/games/lost.zvg\n");
    waiting.flush();
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit lowered{static_cast<rlim_t>(::dup(0) + 1), limit.rlim_max};
    std::vector<int> filled;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    for (int fd; (fd = ::dup(0)) >= 0;)
        filled.push_back(fd);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    for (int fd : filled)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &limit);

    EXPECT_TRUE(QFileInfo::exists(Name)) << "the socket file stays";
    EXPECT_TRUE(HandOverFromLaterStart(QStringLiteral("/games/next.zvg"))) << "and the game still listens";
    ASSERT_TRUE(!requests.isEmpty() || requests.wait(2000));
    EXPECT_EQ(requests.last().at(0).toString(), QStringLiteral("/games/next.zvg"));
}

TEST_F(SingleInstanceTest, OfTwoClaimsAtTheSameInstantExactlyOneHolds)
{
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        CSingleInstance first(Name);
        CSingleInstance second(Name);
        std::latch ready(2);
        const auto claim = [&ready](CSingleInstance& start) {
            ready.arrive_and_wait();
            return start.Claim();
        };
        std::future<bool> firstClaimed = std::async(std::launch::async, claim, std::ref(first));
        std::future<bool> secondClaimed = std::async(std::launch::async, claim, std::ref(second));
        EXPECT_NE(firstClaimed.get(), secondClaimed.get());
    }
    EXPECT_TRUE(Running.Claim()) << "the lock goes with the game that held it";
}

TEST_F(SingleInstanceTest, ARequestThatComesDuringTheStartWaitsForIt)
{
    ASSERT_TRUE(Running.Claim());
    QSignalSpy requests(&Running, &CSingleInstance::OpenRequested);
    QLocalSocket later;
    later.connectToServer(Name);
    ASSERT_TRUE(later.waitForConnected(1000)) << "the claimed socket takes connections at once";
    later.write("/games/early.zvg\n");
    later.flush();
    Running.Listen();
    ASSERT_TRUE(requests.wait(2000));
    EXPECT_EQ(requests.at(0).at(0).toString(), QStringLiteral("/games/early.zvg"));
    EXPECT_TRUE(QTest::qWaitFor([&later] { return later.bytesAvailable() >= 3 || later.waitForReadyRead(10); }, 2000));
    EXPECT_EQ(later.readAll(), QByteArray("OK\n")) << "and the later start is told";
}

TEST_F(SingleInstanceTest, AGameWhoseEveryConnectionIsHeldIsNotReachedAndTheLaterStartGivesUp)
{
    // Idle connections are kept longer than a later start tries.
    const QString name = Name + QStringLiteral("-flooded");
    CSingleInstance flooded(name, std::chrono::seconds(30));
    ASSERT_TRUE(flooded.Claim());
    flooded.Listen();
    QSignalSpy requests(&flooded, &CSingleInstance::OpenRequested);
    std::vector<std::unique_ptr<QLocalSocket>> held;
    for (int i = 0; i < CSingleInstance::kMaxConnections; ++i) {
        held.push_back(std::make_unique<QLocalSocket>());
        held.back()->connectToServer(name);
        ASSERT_TRUE(held.back()->waitForConnected(1000));
    }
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
    EXPECT_GE(timer.elapsed(), 1900) << "it tries for two seconds";
    EXPECT_LT(timer.elapsed(), RealTimeBoundMs(4000));
    EXPECT_EQ(requests.size(), 0);
    held.clear();
    EXPECT_TRUE(handOver(QStringLiteral("/games/after.zvg"))) << "the game serves again once the flood is gone";
}

} // namespace
