#include "app/CSingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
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
    QString Name = QDir(Folder.path()).filePath(QStringLiteral("zuvaltrin-test"));
    CSingleInstance Running{Name};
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

} // namespace
