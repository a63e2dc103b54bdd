// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CProfile.h"
#include "tests/support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kKey = QStringLiteral("Zuvaltrin2001");
const QString kName = QStringLiteral("ProfileTest");

TEST(ProfileTest, NumbersAndTextsComeBackFromTheFile)
{
    struct Text
    {
        const char* entry;
        QString value;
    };
    struct Number
    {
        const char* entry;
        int value;
    };
    const std::vector<Text> texts = {
        {"SkinName", QStringLiteral("Aqua")},
        {"GamerName", QStringLiteral("Вася, the 1st; \"best\"")},
        {"Music", QStringLiteral("  /home/me/pop corn.mid  ")},
        {"Empty", QString()},
        {"Looks like a list", QStringLiteral("a,b,c")},
    };
    const std::vector<Number> numbers = {
        {"BOSSKEY ;)", 1}, {"SleepJump", 30}, {"Language", 0}, {"Negative", -17}, {"Large", 2147483647},
    };
    {
        CProfile profile(kKey, kName);
        for (const Text& row : texts)
            profile.WriteProfileString(QStringLiteral("Setup"), QString::fromUtf8(row.entry), row.value);
        for (const Number& row : numbers)
            profile.WriteProfileInt(QStringLiteral("Setup"), QString::fromUtf8(row.entry), row.value);
        profile.Flush();
        EXPECT_TRUE(QFile::exists(profile.FileName()));
    }
    const CProfile profile(kKey, kName);
    for (const Text& row : texts) {
        SCOPED_TRACE(row.entry);
        EXPECT_EQ(
            profile.GetProfileString(QStringLiteral("Setup"), QString::fromUtf8(row.entry), QStringLiteral("default")),
            row.value);
    }
    for (const Number& row : numbers) {
        SCOPED_TRACE(row.entry);
        EXPECT_EQ(profile.GetProfileInt(QStringLiteral("Setup"), QString::fromUtf8(row.entry), 99), row.value);
    }
}

TEST(ProfileTest, MissingValuesAndTextsReadAsNumbersGiveTheDefault)
{
    CProfile profile(kKey, QStringLiteral("ProfileDefaults"));
    profile.WriteProfileString(QStringLiteral("Setup"), QStringLiteral("Word"), QStringLiteral("twelve"));
    EXPECT_EQ(profile.GetProfileInt(QStringLiteral("Setup"), QStringLiteral("Word"), 7), 7);
    EXPECT_EQ(profile.GetProfileInt(QStringLiteral("Setup"), QStringLiteral("Missing"), 5), 5);
    EXPECT_EQ(profile.GetProfileInt(QStringLiteral("Other"), QStringLiteral("Word"), 6), 6);
    EXPECT_EQ(profile.GetProfileString(QStringLiteral("Setup"), QStringLiteral("Missing"), QStringLiteral("x")),
              QStringLiteral("x"));
}

TEST(ProfileTest, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    const QString name = QStringLiteral("ProfileFullDisk");
    {
        CProfile profile(kKey, name);
        profile.WriteProfileInt(QStringLiteral("Setup"), QStringLiteral("SleepJump"), 30);
        ASSERT_TRUE(profile.Flush());
    }
    QFile file(CProfile(kKey, name).FileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    for (const size_t room : {size_t{0}, size_t{10}}) {
        SCOPED_TRACE(room);
        CProfile profile(kKey, name);
        profile.WriteProfileString(QStringLiteral("Setup"), QStringLiteral("SkinName"), QStringLiteral("Aqua"));
        QString error;
        {
            const FullDisk full(room);
            EXPECT_FALSE(profile.Flush(&error));
        }
        EXPECT_TRUE(error.contains(QLatin1String("No space left"))) << error.toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        file.close();
    }
    EXPECT_EQ(QFileInfo(file.fileName()).dir().entryList(QDir::Files | QDir::Hidden).filter(name).size(), 1)
        << "no scratch or temporary file is left";
}

} // namespace
