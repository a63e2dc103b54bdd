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

// Checks that settings survive the trip through a profile file, and that odd files and failed
// writes do no damage. Values are written through one CProfile, or raw bytes are put in place by
// PutProfile, and then a second CProfile with the same key and name reads them, so the answer has
// passed through the file. Each test has its own profile name, which keeps its file apart from
// those of the others. Expected values differ from the defaults passed in, except where the
// default itself is the expected answer.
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
    // These texts hold what the file format gives a meaning to: quotes, semicolons, commas and
    // spaces at the ends. An unquoted comma would read back as a list, and so as missing. The
    // empty text must come back empty, not as the default.
    const std::vector<Text> texts = {
        {"SkinName", QStringLiteral("Aqua")},
        {"GamerName", QStringLiteral("Вася, the 1st; \"best\"")},
        {"Music", QStringLiteral("  /home/me/pop corn.mid  ")},
        {"Empty", QString()},
        {"Looks like a list", QStringLiteral("a,b,c")},
    };
    // 0 must be told from a missing entry, and 2147483647 is the largest 32-bit int. None of the
    // numbers equals 99, the default used when reading them back.
    const std::vector<Number> numbers = {
        {"BOSSKEY ;)", 1}, {"SleepJump", 30}, {"Language", 0}, {"Negative", -17}, {"Large", 2147483647},
    };
    {
        // The block ends this object's life before the reading profile below is built.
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
    // Nothing is flushed here: the text just written must already be visible to the same object,
    // which finds "twelve" and still answers the default because it is no number.
    CProfile profile(kKey, QStringLiteral("ProfileDefaults"));
    profile.WriteProfileString(QStringLiteral("Setup"), QStringLiteral("Word"), QStringLiteral("twelve"));
    EXPECT_EQ(profile.GetProfileInt(QStringLiteral("Setup"), QStringLiteral("Word"), 7), 7);
    EXPECT_EQ(profile.GetProfileInt(QStringLiteral("Setup"), QStringLiteral("Missing"), 5), 5);
    // The entry exists only under "Setup", so this shows that the section is part of the lookup.
    EXPECT_EQ(profile.GetProfileInt(QStringLiteral("Other"), QStringLiteral("Word"), 6), 6);
    EXPECT_EQ(profile.GetProfileString(QStringLiteral("Setup"), QStringLiteral("Missing"), QStringLiteral("x")),
              QStringLiteral("x"));
}

// Writes `text` as the profile file `name` and returns its path.
QString PutProfile(const QString& name, const QByteArray& text)
{
    // The temporary CProfile only tells where the file lies; it is gone before the file is
    // written.
    const QString path = CProfile(kKey, name).FileName();
    // Opening a file for writing does not create its folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // An ASSERT_ macro returns without a value, so it cannot be used in a function that returns a
    // QString.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes may still be buffered here; the QFile closes on return, so a caller finds the
    // whole text on disk.
    file.write(text);
    return path;
}

// Whatever a file holds, it is read as text: a value of another kind than
// a number or a string (a picture in Qt's own notation) reads as missing,
// and nothing in it is built into an object.
TEST(ProfileTest, AnyContentReadsAsTextOnly)
{
    struct Case
    {
        const char* name;
        QByteArray line; // the value "Setup/Skin"
        QString skin;    // what it reads as; "default" when missing
    };
    // In the escapes row \x takes as many hex digits as follow: \x41 ends at the next backslash
    // and gives A, while \x442 gives the single letter U+0442. The two rows with commas differ
    // only by the quotes that make one of them a text.
    const std::vector<Case> cases = {
        {"a picture", "Skin=@Variant(\\0\\0\\0\\x41\\0\\0\\0\\x1\\x89PNG\\r\\n)", QStringLiteral("default")},
        {"bytes", "Skin=@ByteArray(abc)", QStringLiteral("default")},
        {"a rectangle", "Skin=@Rect(1 2 3 4)", QStringLiteral("default")},
        {"a doubled @ is one", "Skin=@@at", QStringLiteral("@at")},
        {"a list", "Skin=a, b", QStringLiteral("default")},
        {"quoted, with its spaces", "Skin=\"  a, b; c  \"", QStringLiteral("  a, b; c  ")},
        {"a comment after it", "Skin=plain ; said", QStringLiteral("plain")},
        {"escapes", "Skin=\\x41\\x442\\t\\\"\\\\", QStringLiteral("A\u0442\t\"\\")},
        {"UTF-8", "Skin=Вася", QStringLiteral("Вася")},
        {"no value at all", "Skin=", QString()},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The tested line stands between an unreadable value and a line that is not valid UTF-8.
        // SleepJump comes after both, so reading 30 shows that neither stopped the reader.
        PutProfile(QStringLiteral("ProfileText"), "[Setup]\nZzz=@Variant(\\0\\0\\0\\x41\\0)\n" + row.line
                                                      + "\n\xff\xfe binary, no equals sign\nSleepJump=30\n");
        const CProfile profile(kKey, QStringLiteral("ProfileText"));
        EXPECT_EQ(profile.GetProfileString(QStringLiteral("Setup"), QStringLiteral("Skin"), QStringLiteral("default")),
                  row.skin);
        EXPECT_EQ(profile.GetProfileInt(QStringLiteral("Setup"), QStringLiteral("SleepJump"), 1), 30);
        EXPECT_EQ(profile.GetProfileInt(QStringLiteral("Setup"), QStringLiteral("Zzz"), 5), 5);
    }
}

// Values of others go back as they were; a file so large that its values
// and this run's would not fit the read limit keeps this run's.
TEST(ProfileTest, WrittenBackTheFileStaysWithinTheReadLimit)
{
    struct Case
    {
        const char* name;
        qsizetype othersSize;
        bool othersKept;
    };
    // The lines around the x's add 34 bytes, so the second file is 66 bytes under the limit: it
    // can still be read, but the 4000 letters written below no longer fit beside it.
    const std::vector<Case> cases = {
        {"a small file: everything stays", 100, true},
        {"a file just under the limit", CProfile::kMaxFileSize - 100, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const QString path =
            PutProfile(QStringLiteral("ProfileLimit"),
                       "[Other]\nBig=" + QByteArray(row.othersSize, 'x') + "\nPicture=@Variant(\\0)\n");
        {
            CProfile profile(kKey, QStringLiteral("ProfileLimit"));
            profile.WriteProfileString(QStringLiteral("Setup"), QStringLiteral("GamerName"),
                                       QString(4000, QLatin1Char('n')));
            ASSERT_TRUE(profile.Flush());
        }
        EXPECT_LE(QFileInfo(path).size(), CProfile::kMaxFileSize);
        const CProfile profile(kKey, QStringLiteral("ProfileLimit"));
        EXPECT_EQ(profile.GetProfileString(QStringLiteral("Setup"), QStringLiteral("GamerName"), QString()).size(),
                  4000);
        EXPECT_EQ(profile.GetProfileString(QStringLiteral("Other"), QStringLiteral("Big"), QString()).size() > 0,
                  row.othersKept);
        // Picture reads as missing through CProfile, so only the raw bytes can show that its line
        // was kept unchanged.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().contains("\nPicture=@Variant(\\0)\n"), row.othersKept) << "as it was read";
    }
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
    // The file has to be closed here and in each round, as an open QFile cannot be opened again.
    file.close();
    for (const size_t room : {size_t{0}, size_t{10}}) {
        SCOPED_TRACE(room);
        CProfile profile(kKey, name);
        profile.WriteProfileString(QStringLiteral("Setup"), QStringLiteral("SkinName"), QStringLiteral("Aqua"));
        QString error;
        {
            // The full disk lasts only for this block, so the checks after it run under normal
            // conditions.
            const FullDisk full(room);
            EXPECT_FALSE(profile.Flush(&error));
        }
        EXPECT_TRUE(error.contains(QLatin1String("No space left"))) << error.toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The old bytes were read once, before the loop. The second round therefore also shows
        // that the first round's profile did not write its value when it was destroyed.
        EXPECT_EQ(file.readAll(), old);
        file.close();
    }
    // The filter takes names that contain the profile's name, hidden ones too; the one match
    // allowed is the profile itself.
    EXPECT_EQ(QFileInfo(file.fileName()).dir().entryList(QDir::Files | QDir::Hidden).filter(name).size(), 1)
        << "no scratch or temporary file is left";
}

} // namespace
