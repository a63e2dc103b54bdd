// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "settings/CGameOptions.h"

#include "framework/CProfile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Utf8Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <sys/stat.h>

namespace {

// Every field, texts and numbers alike, by its profile value name.
std::vector<std::pair<std::string, QVariant>> Fields(const CGameOptions& o)
{
    // FirstRunHasTheDefaults compares this list with its own by position, so both must keep the
    // same order and length. A new option needs a line in each.
    return {
        {"BackgroundMusic", o.BackgroundMusic},
        {"GamerName", o.GamerName},
        {"SkinName", o.SkinName},
        {"OnSound", o.OnSound},
        {"OnMusic", o.OnMusic},
        {"ShowMove", o.ShowMove},
        {"Mute", o.Mute},
        {"SoundSelect", o.SoundSelect},
        {"SoundRemove", o.SoundRemove},
        {"SoundMove", o.SoundMove},
        {"BOSSKEY ;)", o.BossKey},
        {"IconOnTray", o.IconOnTray},
        {"ShowNextStep", o.ShowNextStep},
        {"SleepMove", o.SleepMove},
        {"SleepJump", o.SleepJump},
        {"SleepExplosion", o.SleepExplosion},
        {"SleepBorn", o.SleepBorn},
        {"Language", o.Language},
    };
}

// Values no field starts with, so a field that Load forgets shows.
void Scramble(CGameOptions& o)
{
    o.BackgroundMusic = o.GamerName = o.SkinName = QStringLiteral("stale");
    o.OnSound = o.OnMusic = o.ShowMove = o.Mute = o.SoundSelect = o.SoundRemove = o.SoundMove = 7;
    o.BossKey = o.IconOnTray = o.ShowNextStep = o.Language = 7;
    o.SleepMove = o.SleepJump = o.SleepExplosion = o.SleepBorn = 7;
    // One entry of the results table is spoiled as well, so a Load that leaves the table alone is
    // noticed.
    o.Records[4].Score = 7;
}

class CGameOptionsTest : public testing::Test
{
protected:
    // Each test starts like a first run, with neither a settings file nor a score file. The sync
    // lets the long-lived settings object notice that its file is gone. The score file has a
    // relative name, so the working folder must not change between tests.
    void SetUp() override
    {
        QFile::remove(Ini().fileName());
        Ini().sync();
        QFile::remove(QStringLiteral("score.dat"));
    }

    // One settings object serves all tests of the run, under the same two names that the profiles
    // here are opened with. A value set through it is sure to be in the file just after sync(), so
    // tests call that before they load.
    static QSettings& Ini()
    {
        static QSettings ini(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zuvaltrin2001"),
                             QStringLiteral("Zuvaltrin"));
        return ini;
    }

    // Loads into scrambled options, so a value that comes out right was set by Load and not left
    // over from the constructor.
    CGameOptions Loaded()
    {
        CProfile profile(QStringLiteral("Zuvaltrin2001"), QStringLiteral("Zuvaltrin"));
        CGameOptions options;
        Scramble(options);
        options.Load(profile);
        return options;
    }

    // Drops the list of failures that Save returns. Tests that expect a save to fail call Save
    // themselves.
    void Saved(const CGameOptions& options)
    {
        CProfile profile(QStringLiteral("Zuvaltrin2001"), QStringLiteral("Zuvaltrin"));
        options.Save(profile);
    }
};

TEST_F(CGameOptionsTest, FirstRunHasTheDefaults)
{
    const std::vector<std::pair<std::string, QVariant>> expected = {
        {"BackgroundMusic", QStringLiteral("c:\\popcorn.mid")},
        {"GamerName", QString()},
        {"SkinName", QString()},
        {"OnSound", 1},
        {"OnMusic", 0},
        {"ShowMove", 0},
        {"Mute", 0},
        {"SoundSelect", 0},
        {"SoundRemove", 1},
        {"SoundMove", 1},
        {"BOSSKEY ;)", 1},
        {"IconOnTray", 1},
        {"ShowNextStep", 1},
        {"SleepMove", 40u},
        {"SleepJump", 30u},
        {"SleepExplosion", 50u},
        {"SleepBorn", 30u},
        {"Language", 1},
    };
    const CGameOptions options = Loaded();
    const auto actual = Fields(options);
    // The loop below indexes both lists, so a difference in length has to end the test here.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(actual[i], expected[i]);
    }
    // The doubled backslash in the source is one character: 3 for the drive and backslash, 7 for
    // the name and 4 for the ending make 14.
    EXPECT_EQ(QStringLiteral("c:\\popcorn.mid").size(), 14);
    // Slot 4 held a score of 7 before the load, so this also shows that a missing score file
    // resets the table.
    EXPECT_EQ(options.Records, CGameOptions().Records);
}

TEST_F(CGameOptionsTest, SavedSettingsLoadBack)
{
    // Each setting gets a value other than its default, so one that Save or Load drops comes back
    // different. The texts go beyond ASCII to test their encoding, and the delays include both
    // ends of the allowed range, 0 and 2000.
    CGameOptions options;
    options.BackgroundMusic = QStringLiteral("/home/me/Music/Ä tune.mid");
    options.GamerName = QStringLiteral("Анна");
    options.SkinName = QStringLiteral("Ocean");
    options.OnSound = 0;
    options.OnMusic = 1;
    options.ShowMove = 1;
    options.Mute = 1;
    options.SoundSelect = 1;
    options.SoundRemove = 0;
    options.SoundMove = 0;
    options.BossKey = 0;
    options.IconOnTray = 0;
    options.ShowNextStep = 0;
    options.SleepMove = 2000;
    options.SleepJump = 1;
    options.SleepExplosion = 0;
    options.SleepBorn = 999;
    options.Language = 0;
    options.Records[3].Name = QStringLiteral("Bo");
    options.Records[3].Score = 42;
    options.Records[3].Date = QStringLiteral("05,March, 2001");
    options.Records[3].GameTime = QStringLiteral("  0:05:07");
    Saved(options);

    const CGameOptions loaded = Loaded();
    EXPECT_EQ(Fields(loaded), Fields(options));
    EXPECT_EQ(loaded.Records, options.Records);
}

TEST_F(CGameOptionsTest, ProfileHoldsAllEighteenValuesUnderTheirNames)
{
    // With no file present the load yields the defaults, so the exact lines expected below are
    // known.
    Saved(Loaded());

    const QStringList names =
        Utf8Texts({"BackgroundMusic", "GamerName", "SkinName", "OnSound", "OnMusic", "ShowMove", "Mute", "SoundSelect",
                   "SoundRemove", "SoundMove", "BOSSKEY ;)", "IconOnTray", "ShowNextStep", "SleepMove", "SleepJump",
                   "SleepExplosion", "SleepBorn", "Language"});
    // Compared as sets because the order in which the keys are listed does not matter. A missing
    // key and an unexpected extra one both fail.
    const std::set<QString> expected(names.begin(), names.end());
    QSettings ini(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zuvaltrin2001"),
                  QStringLiteral("Zuvaltrin"));
    ini.beginGroup(QStringLiteral("Setup"));
    const QStringList keys = ini.childKeys();
    EXPECT_EQ(std::set<QString>(keys.begin(), keys.end()), expected);
    EXPECT_EQ(ini.value(QStringLiteral("BOSSKEY ;)")).toString(), QStringLiteral("1"));

    // The raw bytes are read because the settings class would undo the escapes and hide how a
    // value is stored.
    QFile file(ini.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[Setup]\n")) << text.constData();
    // The INI form escapes the blank, the semicolon and the parenthesis.
    EXPECT_TRUE(text.contains("\nBOSSKEY%20%3B%29=1\n")) << text.constData();
    // The file itself holds two backslashes, since the INI form doubles the one in the path. The
    // C++ literal doubles them again, which makes four.
    EXPECT_TRUE(text.contains("\nBackgroundMusic=c:\\\\popcorn.mid\n")) << text.constData();
    EXPECT_TRUE(text.contains("\nSleepExplosion=50\n")) << text.constData();
}

TEST_F(CGameOptionsTest, SaveWritesTheScoreFileInTheWorkingFolder)
{
    Saved(Loaded());
    // An empty entry takes 22 bytes, so 15 of them make 330. A missing file would give 0.
    EXPECT_EQ(QFile(QStringLiteral("score.dat")).size(), 15 * 22);
}

TEST_F(CGameOptionsTest, UnknownLanguageBecomesEnglish)
{
    struct Case
    {
        const char* name;
        int stored;
        int loaded;
    };
    // The stored numbers 0 to 2 are kept. A value on either side of that range, such as 3 or -1,
    // turns into 1.
    const std::vector<Case> cases = {
        {"Russian", 0, 0},          {"English", 1, 1},       {"German", 2, 2},
        {"just past German", 3, 1}, {"hand-edited 7", 7, 1}, {"negative", -1, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Ini().setValue(QStringLiteral("Setup/Language"), row.stored);
        Ini().sync();
        EXPECT_EQ(Loaded().Language, row.loaded);
    }
}

TEST_F(CGameOptionsTest, DelaysFromTheProfileStayWithinTheOptionsRange)
{
    struct Case
    {
        const char* name;
        int stored;
        uint32_t loaded;
    };
    // -1 would otherwise be read as 4294967295 ms, a pause of 49 days.
    const std::vector<Case> cases = {
        {"negative", -1, 0},
        {"zero", 0, 0},
        {"the longest", 2000, 2000},
        {"too long", 5000, 2000},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The four delays get the same stored number and are checked one by one below, so a single
        // field that skips the limit is found. For example, 5000 has to come back as 2000 in each
        // of them.
        for (const char* delay : {"SleepMove", "SleepJump", "SleepExplosion", "SleepBorn"})
            Ini().setValue(QStringLiteral("Setup/") + QLatin1String(delay), row.stored);
        Ini().sync();
        const CGameOptions loaded = Loaded();
        EXPECT_EQ(loaded.SleepMove, row.loaded);
        EXPECT_EQ(loaded.SleepJump, row.loaded);
        EXPECT_EQ(loaded.SleepExplosion, row.loaded);
        EXPECT_EQ(loaded.SleepBorn, row.loaded);
    }
}

TEST_F(CGameOptionsTest, ASaveOnAFullDiskKeepsBothFilesAndNamesThem)
{
    Saved(Loaded());
    // Gives empty bytes when the file cannot be opened, which looks the same as an empty file.
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString iniPath = Ini().fileName();
    const QByteArray oldIni = bytes(iniPath);
    const QByteArray oldScores = bytes(QStringLiteral("score.dat"));
    // Without this, two failed reads would compare as equal below and the test would prove
    // nothing.
    ASSERT_FALSE(oldIni.isEmpty());

    CGameOptions changed = Loaded();
    // Both files need new content, otherwise a save that went through would leave the same bytes
    // and pass unnoticed.
    changed.GamerName = QStringLiteral("Changed");
    changed.Records[0].Score = 99;
    QStringList failures;
    {
        // The block confines the full disk to the Save call. Being declared last, it is also
        // lifted first, before the profile is destroyed.
        CProfile profile(QStringLiteral("Zuvaltrin2001"), QStringLiteral("Zuvaltrin"));
        const FullDisk full;
        failures = changed.Save(profile);
    }
    EXPECT_EQ(bytes(iniPath), oldIni);
    EXPECT_EQ(bytes(QStringLiteral("score.dat")), oldScores);
    // Both entries are indexed below, so the count must hold first. The settings failure comes
    // before the one for the scores.
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures[0].contains(iniPath)) << failures[0].toStdString();
    // The score file is addressed by a relative name, but the message has to give its full path so
    // that a player can find it.
    EXPECT_TRUE(failures[1].contains(QDir::current().absoluteFilePath(QStringLiteral("score.dat"))))
        << failures[1].toStdString();
    for (const QString& failure : failures)
        EXPECT_TRUE(failure.contains(QLatin1String("No space left"))) << failure.toStdString();
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ASSERT inside a helper leaves just the helper. The calling test is marked as failed but runs
// on.
void SetMode(const QString& path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

TEST_F(CGameOptionsTest, ReadOnlyFilesAreNotReplacedAndTheReasonIsGiven)
{
    Saved(Loaded());
    const QString iniPath = Ini().fileName();
    const QString scorePath = QDir::current().absoluteFilePath(QStringLiteral("score.dat"));
    const QByteArray oldIni = Contents(iniPath);
    const QByteArray oldScores = Contents(scorePath);
    // Renaming a new file over an old one needs write permission on the folder, not on the old
    // file. The mode alone would not stop a save that replaces files, so Save has to look at it.
    SetMode(iniPath, 0444);
    SetMode(scorePath, 0444);

    CGameOptions changed = Loaded();
    changed.GamerName = QStringLiteral("Changed");
    changed.Records[0].Score = 99;
    CProfile profile(QStringLiteral("Zuvaltrin2001"), QStringLiteral("Zuvaltrin"));
    const QStringList failures = changed.Save(profile);
    // The write permission is restored because later tests use the same two paths.
    SetMode(iniPath, 0644);
    SetMode(scorePath, 0644);
    EXPECT_EQ(Contents(iniPath), oldIni);
    EXPECT_EQ(Contents(scorePath), oldScores);
    // The whole list is compared, so the wording, the full paths and the order, settings before
    // scores, are all fixed here.
    EXPECT_EQ(
        failures,
        QStringList({
            QStringLiteral("The settings could not be saved to \"%1\": the file is read-only.").arg(iniPath),
            QStringLiteral("The best results could not be saved to \"%1\": the file is read-only.").arg(scorePath),
        }));
}

TEST_F(CGameOptionsTest, AScoreFileThatCouldNotBeReadIsNeverWrittenOver)
{
    struct Case
    {
        const char* name;
        mode_t mode;
        qint64 size; // 0: a table of one played entry
    };
    // The second size is 2 * 2^30 = 2147483648 bytes. As the file is only stretched to that
    // length, it takes hardly any room on disk.
    const std::vector<Case> cases = {
        {"no one may read it", 0000, 0},
        {"far over its size (sparse)", 0644, qint64{2} << 30},
    };
    const QString scorePath = QDir::current().absoluteFilePath(QStringLiteral("score.dat"));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A played entry makes the file differ from an empty table, so a score of 0 after the load
        // shows that nothing was taken from it.
        CGameOptions played;
        played.Records[0].Score = 40;
        Saved(played);
        if (row.size > 0) {
            ASSERT_TRUE(QFile::resize(scorePath, row.size));
        }
        // The contents are read while the mode still allows it. The stretched file is judged by
        // its size alone, which avoids pulling 2 GiB into memory.
        const QByteArray oldScores = row.size > 0 ? QByteArray() : Contents(scorePath);
        SetMode(scorePath, row.mode);

        CGameOptions loaded = Loaded();
        // The optional is dereferenced on the next line, so the test has to stop here when it is
        // empty.
        ASSERT_TRUE(loaded.ScoreFileUnread.has_value());
        EXPECT_FALSE(loaded.ScoreFileUnread->isEmpty());
        EXPECT_EQ(loaded.Records[0].Score, 0) << "nothing of it is read";
        // A changed score makes the table differ from the file, so writing it over the old one
        // would show in the bytes.
        loaded.Records[0].Score = 90;
        CProfile profile(QStringLiteral("Zuvaltrin2001"), QStringLiteral("Zuvaltrin"));
        const QStringList failures = loaded.Save(profile);
        // Has to come before the contents are compared, because a file with mode 0000 may not open
        // for reading.
        SetMode(scorePath, 0644);
        EXPECT_EQ(QFileInfo(scorePath).size(), row.size > 0 ? row.size : oldScores.size());
        if (row.size == 0) {
            EXPECT_EQ(Contents(scorePath), oldScores);
        }
        // Exactly one failure is expected, so the settings half of the save still has to succeed.
        EXPECT_EQ(failures, QStringList(QStringLiteral("The best results could not be saved to \"%1\": "
                                                       "it could not be read at the start and is left as it is.")
                                            .arg(scorePath)));
        // The next case starts by saving a new table, which must not meet the file left by this
        // one.
        QFile::remove(scorePath);
    }
}

} // namespace
