#include "app/CSingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <sys/resource.h>
#include <unistd.h>
#include <future>
#include <vector>

namespace {

class SingleInstanceTest : public testing::Test
{
protected:
    // The later start runs on a thread of its own, as it would in a process
    // of its own, while this thread serves the running game.
    bool HandOverFromLaterStart(const QString& path)
    {
        std::future<bool> handedOver = std::async(std::launch::async, [this, path] {
            return CSingleInstance(Name).HandOver(path);
        });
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

    QString Name = QDir(Folder.path()).filePath(QStringLiteral("zuvaltrin-test"));
    CSingleInstance Running{Name, std::chrono::milliseconds(300)};
};

struct HandOverCase
{
    const char* name;
    QString path;
    QString received;
};

TEST_F(SingleInstanceTest, TheRunningGameReceivesTheLaterStartsPath)
{
    ASSERT_TRUE(Running.Listen());
    QSignalSpy requests(&Running, &CSingleInstance::OpenRequested);
    const std::vector<HandOverCase> cases = {
        {"an absolute path", QStringLiteral("/games/my game.zvg"), QStringLiteral("/games/my game.zvg")},
        {"a relative path", QStringLiteral("saved/a.zvg"), QDir::current().absoluteFilePath(QStringLiteral("saved/a.zvg"))},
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
    ASSERT_TRUE(Running.Listen());
    QSignalSpy requests(&Running, &CSingleInstance::OpenRequested);
    EXPECT_TRUE(HandOverFromLaterStart(QStringLiteral("/games/a.zvg")));
    EXPECT_TRUE(requests.size() == 1 || requests.wait(2000));
}

TEST_F(SingleInstanceTest, MessagesThatBreakTheRulesAreDroppedWithTheirConnection)
{
    ASSERT_TRUE(Running.Listen());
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
    ASSERT_TRUE(Running.Listen());
    {
        CSingleInstance second(Name);
        EXPECT_FALSE(second.Listen()) << "someone answers on the socket";
    }
    EXPECT_TRUE(QFileInfo::exists(Name));
    QSignalSpy requests(&Running, &CSingleInstance::OpenRequested);
    EXPECT_TRUE(HandOverFromLaterStart(QStringLiteral("/games/a.zvg")));
    EXPECT_TRUE(requests.size() == 1 || requests.wait(2000));
}

TEST_F(SingleInstanceTest, RunningOutOfDescriptorsKeepsTheSocket)
{
    ASSERT_TRUE(Running.Listen());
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

} // namespace
