// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "settings/ScoreFile.h"

#include "framework/CArchive.h"
#include "framework/CodePage.h"
#include "settings/CGamerRecord.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/RealTimeBound.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Table = std::array<CGamerRecord, 15>;

CGamerRecord Record(const char* name, int score, const char* date, const char* gameTime)
{
    CGamerRecord record;
    record.Name = QString::fromUtf8(name);
    record.Score = score;
    record.Date = QString::fromUtf8(date);
    record.GameTime = QString::fromUtf8(gameTime);
    return record;
}

// Every slot different from an empty entry, so a slot left unread shows.
Table Played()
{
    Table table;
    // The scores run from 100 to 114, so entries that are swapped or shifted by a slot are
    // noticed.
    for (int slot = 0; slot < 15; ++slot)
        table[slot] = Record("Anna", 100 + slot, "05,March, 2001", "  0:05:07");
    // 300 characters are more than the 255 that a single length byte could count.
    table[2].Name = QString(300, QLatin1Char('x')); // the 16-bit length form
    // A new record's name is a row of stars, so an empty name must come back empty and not turn
    // into that default.
    table[7].Name = QString();
    return table;
}

// Measures an entry by writing it to memory. Slot 0 of the played table takes 15 bytes for the
// date, 5 for the name, 10 for the playing time and 4 for the score, 34 in all.
qsizetype EntrySize(CGamerRecord record)
{
    QByteArray bytes;
    CArchive archive(&bytes);
    record.Serialize(archive);
    return bytes.size();
}

class ScoreFileTest : public testing::Test
{
protected:
    // The code page is shared by the whole process, so a test that changes it must not pass the
    // change on to the next.
    void TearDown() override { SetAnsiCodePage(SavedCodePage); }

    QString Path() const { return QDir(Folder.path()).filePath(QStringLiteral("score.dat")); }

    QByteArray Bytes() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The file is closed when the function returns, so the bytes are in place before a test reads
    // them back.
    void Put(const QByteArray& bytes) const
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir Folder;
    // Taken while the fixture is constructed, before a test body can change the code page.
    QByteArray SavedCodePage = AnsiCodePage();
};

TEST_F(ScoreFileTest, FreshTableIsFifteenEmptyEntries)
{
    ASSERT_TRUE(WriteScoreFile(Path(), Table()));
    // Empty date, the 15 characters of the empty name, empty playing time,
    // score 0: 22 bytes an entry.
    const QByteArray empty("\x00\x0f* * * * * * * *\x00\x00\x00\x00\x00", 22);
    EXPECT_EQ(Bytes().size(), 15 * 22);
    EXPECT_EQ(Bytes(), empty.repeated(15));
}

TEST_F(ScoreFileTest, TableReadsBackAsWritten)
{
    ASSERT_TRUE(WriteScoreFile(Path(), Played()));
    Table read;
    ReadScoreFile(Path(), read);
    EXPECT_EQ(read, Played());
}

TEST_F(ScoreFileTest, EntryFieldsGoInFileOrder)
{
    Table table;
    // The four bytes of the score differ, so their order is visible: the lowest, 04, comes first
    // in the file.
    table[0] = Record("Bo", 0x01020304, "D", "T");
    ASSERT_TRUE(WriteScoreFile(Path(), table));
    // The 11 bytes are 2 for the date, 3 for the name, 2 for the playing time and 4 for the score.
    // The literal is split because a hex escape swallows the hex digits after it: the D would join
    // the 01 before it.
    EXPECT_EQ(Bytes().left(11), QByteArray("\x01"
                                           "D"
                                           "\x02"
                                           "Bo"
                                           "\x01"
                                           "T"
                                           "\x04\x03\x02\x01",
                                           11));
}

TEST_F(ScoreFileTest, NameIsStoredInTheEightBitCodePage)
{
    SetAnsiCodePage("WINDOWS-1251");
    Table table;
    table[0].Name = QString::fromUtf8("Иван");
    ASSERT_TRUE(WriteScoreFile(Path(), table));
    // Skips the zero length byte of the empty date, then takes the name's length, 4, and one byte
    // for each of its four letters.
    EXPECT_EQ(Bytes().mid(1, 5), QByteArray("\x04\xC8\xE2\xE0\xED"));
    Table read;
    ReadScoreFile(Path(), read);
    EXPECT_EQ(read[0].Name, QString::fromUtf8("Иван"));
}

TEST_F(ScoreFileTest, DamagedFileKeepsTheEntriesReadWhole)
{
    ASSERT_TRUE(WriteScoreFile(Path(), Played()));
    const QByteArray whole = Bytes();
    // Slots 0 and 1 have texts of the same length, so twice this size is exactly two whole
    // entries.
    const qsizetype first = EntrySize(Played()[0]);
    struct Case
    {
        const char* name;
        QByteArray bytes;
        int kept;
    };
    // Two whole entries are followed by an empty date and a name length. FF and then FFFF each
    // pass on to a wider length field, and the last four bytes claim 2147483647 characters.
    QByteArray hugeName = whole.left(2 * first);
    hugeName.append("\x00\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 8);
    const std::vector<Case> cases = {
        {"an empty file", QByteArray(), 0},
        {"one entry", whole.left(first), 1},
        {"cut inside the second entry", whole.left(first + 5), 1},
        {"cut inside the score of the second entry", whole.left(2 * first - 1), 1},
        {"all but the last byte", whole.chopped(1), 14},
        {"a name longer than the file", hugeName, 2},
        {"bytes after the table", whole + "trailing", 15},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Put(row.bytes);
        Table read = Played();
        // Stale entries in the table show whether the reader clears the slots it does not fill.
        read.fill(Record("stale", 9, "x", "y"));
        ReadScoreFile(Path(), read);
        // Slots below the kept count match the written table. The rest must be empty entries,
        // neither stale nor half read: a cut in the last score byte of entry 1 loses that whole
        // entry.
        for (int slot = 0; slot < 15; ++slot)
            EXPECT_EQ(read[slot], slot < row.kept ? Played()[slot] : CGamerRecord()) << "slot " << slot;
    }
}

TEST_F(ScoreFileTest, MissingFileGivesEmptyTable)
{
    Table read = Played();
    ReadScoreFile(Path(), read);
    EXPECT_EQ(read, Table());
}

TEST_F(ScoreFileTest, WritingReplacesTheOldFileInsteadOfOverwritingIt)
{
    ASSERT_TRUE(WriteScoreFile(Path(), Table()));
    const QByteArray old = Bytes();
    // A second name for the old file's contents sees whether they were
    // overwritten in place.
    const QString other = QDir(Folder.path()).filePath(QStringLiteral("old.dat"));
    ASSERT_EQ(::link(QFile::encodeName(Path()).constData(), QFile::encodeName(other).constData()), 0);

    // If the new table were written into the old file, the second name would show the new bytes as
    // well.
    ASSERT_TRUE(WriteScoreFile(Path(), Played()));
    QFile oldFile(other);
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(oldFile.readAll(), old);
    Table read;
    ReadScoreFile(Path(), read);
    EXPECT_EQ(read, Played());
    // The two files are the score file and its second name.
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left";
}

TEST_F(ScoreFileTest, UnwritableLocationReportsFailure)
{
    // The parent folder does not exist, and writing is expected to fail and not to create it.
    EXPECT_FALSE(WriteScoreFile(QDir(Folder.path()).filePath(QStringLiteral("missing/score.dat")), Table()));
}

} // namespace

namespace {

TEST_F(ScoreFileTest, AFullDiskKeepsTheOldTableAndSaysWhy)
{
    ASSERT_TRUE(WriteScoreFile(Path(), Played()));
    const QByteArray old = Bytes();
    // One pass leaves no room at all and the other less than the 330 bytes of the table, so the
    // write fails at different points.
    for (const size_t room : {size_t{0}, size_t{100}}) {
        SCOPED_TRACE(room);
        QString error;
        {
            const FullDisk full(room);
            EXPECT_FALSE(WriteScoreFile(Path(), Table(), &error));
        }
        EXPECT_EQ(Bytes(), old);
        EXPECT_TRUE(error.contains(QLatin1String("No space left"))) << error.toStdString();
    }
}

TEST_F(ScoreFileTest, ASpecialFileReadsAsNoTable)
{
    // The size passed in is one past the limit, the smallest that has to be refused.
    for (const SpecialFile& special :
         MakeSpecialFiles(Folder.path(), QStringLiteral("score.dat"), kMaxScoreFileSize + 1)) {
        SCOPED_TRACE(special.Name);
        QElapsedTimer timer;
        // Opening some special files, such as a pipe without a writer, can block, so the time
        // spent is checked too.
        timer.start();
        Table read = Played();
        QString error;
        EXPECT_FALSE(ReadScoreFile(special.Path, read, &error)) << "a table there but unread is told";
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(read, Table());
        EXPECT_LT(timer.elapsed(), RealTimeBoundMs(1000));
    }
}

TEST_F(ScoreFileTest, OnlyATableThatIsThereButUnreadIsTold)
{
    struct Case
    {
        const char* name;
        QByteArray bytes; // none: no file
        mode_t mode;
        bool read;
    };
    const QByteArray whole = ScoreTableBytes(Played());
    // A damaged or empty file still counts as read, though the 30 bytes kept are less than the
    // first entry's 34. With mode 0044 the owner is refused, because the system looks at the
    // owner's bits alone. Mode 0000 has to be refused even for root.
    const std::vector<Case> cases = {
        {"no file", {}, 0644, true},
        {"a whole table", whole, 0644, true},
        {"a damaged table", whole.left(30), 0644, true},
        {"an empty file", QByteArray(""), 0644, true},
        {"a table no one may read", whole, 0000, false},
        {"a table only others may read", whole, 0044, ::geteuid() == 0}, // root: any read bit
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QFile::remove(Path());
        // A null array means that no file is made, while an empty one that is not null makes a
        // file of 0 bytes. The two cases differ just in this.
        if (!row.bytes.isNull()) {
            Put(row.bytes);
            // The mode is set after the bytes are written, since some of the modes would prevent
            // writing.
            ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), row.mode), 0);
        }
        Table read = Played();
        EXPECT_EQ(ReadScoreFile(Path(), read), row.read);
        ::chmod(QFile::encodeName(Path()).constData(), 0644);
    }
}

} // namespace
