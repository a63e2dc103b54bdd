#include "framework/CProfile.h"

#include <QFile>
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
        EXPECT_EQ(profile.GetProfileString(QStringLiteral("Setup"), QString::fromUtf8(row.entry),
                                           QStringLiteral("default")),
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

} // namespace
