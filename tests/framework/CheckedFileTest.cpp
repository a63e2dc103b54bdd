// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/BoundedRead.h"
#include "framework/CheckedWrite.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/RealTimeBound.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace {

// Exercises the guarded file reads and writes against a real temporary folder. Each test puts
// files there, calls WriteFileReplacing or one of the reading functions, and then looks at bytes,
// permissions and the folder's listing, because a write that goes wrong may show in any of the
// three. The rules they pin down: a write replaces the whole file or leaves the old one, no
// temporary stays behind, and files that are not regular are refused without waiting. The folder
// belongs to the fixture, so each test starts with an empty one.
class CheckedFileTest : public testing::Test
{
protected:
    // Creates the file or empties an existing one. The bytes are on their way to the system once
    // the local QFile closes on return, so callers may change the mode or read at once. EXPECT is
    // used because ASSERT cannot stand in a function that returns a value.
    QString Put(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(Folder.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The marker text keeps a file that cannot be opened apart from an empty one, so a comparison
    // fails with a telling value.
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    // Hidden files must be listed: the temporaries start with a dot and would otherwise escape the
    // checks that nothing is left over.
    QStringList Entries() const { return QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QTemporaryDir Folder;
};

TEST_F(CheckedFileTest, AWriteReplacesTheFileAndLeavesNothingElse)
{
    const QString path = Put(QStringLiteral("game.zvg"), "old contents");
    // 0640 is not what a new file gets under the common umask 022, which gives 0644, so the check
    // below can hold just when the old mode is carried over.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(WriteFileReplacing(path, "new"));
    EXPECT_EQ(Bytes(path), "new");
    struct stat status = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u) << "the old file's permissions are kept";
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("game.zvg")});
}

// The system applies the umask at the open; the process's umask, which
// other threads' new files take too, never changes on the way.
TEST_F(CheckedFileTest, ANewFileGetsWhatTheUmaskLeaves)
{
    // A new file is asked for with 0666, and 0666 without the bits of 027 is 0640, the mode
    // expected below.
    const mode_t before = ::umask(027);
    const QString path = QDir(Folder.path()).filePath(QStringLiteral("new.zvg"));
    ASSERT_TRUE(WriteFileReplacing(path, "new"));
    // The umask can be read only by setting it, so this one call restores the old value and
    // returns the one that was in force after the write.
    const mode_t during = ::umask(before);
    EXPECT_EQ(during, mode_t{027});
    struct stat status = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(CheckedFileTest, ALinkKeepsPointingAtTheRewrittenFile)
{
    const QString target = Put(QStringLiteral("real.ini"), "old");
    const QString link = QDir(Folder.path()).filePath(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(WriteFileReplacing(link, "new"));
    // Replacing the link itself with a regular file would also make the new bytes readable under
    // its name; this check and the next tell the two apart.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(Bytes(target), "new");
}

TEST_F(CheckedFileTest, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    struct Case
    {
        const char* name;
        // Handed to FullDisk. Both values are far below the 553 bytes to be written, so neither
        // write can finish; 5 covers the failure after some bytes have gone out.
        size_t room;
    };
    const std::vector<Case> cases = {{"nothing fits", 0}, {"the disk fills part-way", 5}};
    // Old and new contents have the same length but different letters, so even a partly
    // overwritten file shows in the comparison.
    const QByteArray old(553, 'o');
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const QString path = Put(QStringLiteral("game.zvg"), old);
        QString error;
        {
            // The inner block ends the full disk before the file is read back and before the next
            // row's Put has to write again.
            const FullDisk full(row.room);
            EXPECT_FALSE(WriteFileReplacing(path, QByteArray(553, 'n'), &error));
        }
        EXPECT_EQ(Bytes(path), old);
        EXPECT_TRUE(error.contains(QLatin1String("No space left"))) << error.toStdString();
        EXPECT_EQ(Entries(), QStringList{QStringLiteral("game.zvg")}) << "the new file is removed";
    }
}

TEST_F(CheckedFileTest, AFolderThatCannotTakeTheNewFileReportsIt)
{
    QString error;
    // The parent folder does not exist, so there is no place for the new file beside the target.
    EXPECT_FALSE(WriteFileReplacing(QDir(Folder.path()).filePath(QStringLiteral("no/such/x")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(CheckedFileTest, OnlyARegularFileIsReplaced)
{
    for (const SpecialFile& special : MakeSpecialFiles(Folder.path(), QStringLiteral("f"), 10)) {
        if (special.Name == "an oversize file")
            continue; // a regular file like any other
        SCOPED_TRACE(special.Name);
        const QFileInfo before(special.Path);
        QString error;
        EXPECT_FALSE(WriteFileReplacing(special.Path, "x", &error));
        EXPECT_FALSE(error.isEmpty());
        // A refused write must not have put a regular file in the place of the link or the special
        // file, so the kind of entry is compared with what it was before the call.
        EXPECT_EQ(QFileInfo(special.Path).isSymLink(), before.isSymLink()) << "the link stays";
        EXPECT_EQ(QFileInfo(special.Path).isFile(), before.isFile());
    }
    // Replacing the device node, which root could do, would harm the whole system, so it must
    // still be there after the attempts.
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/zero")).exists());
}

TEST_F(CheckedFileTest, SpecialFilesAreRefusedAtOnce)
{
    constexpr qint64 kCap = 1000;
    // The size passed is 1001, one more than the cap, so that the oversize file fails by the
    // smallest margin.
    for (const SpecialFile& special : MakeSpecialFiles(Folder.path(), QStringLiteral("f"), kCap + 1)) {
        SCOPED_TRACE(special.Name);
        QElapsedTimer timer;
        timer.start();
        QString error;
        EXPECT_FALSE(ReadWholeFile(special.Path, kCap, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(IsReadableFile(special.Path, kCap));
        // An oversize regular file is exempt here: ReadFileStart takes the first bytes of a longer
        // file and does not refuse it.
        if (special.Name != "an oversize file") {
            EXPECT_FALSE(ReadFileStart(special.Path, kCap));
        }
        // One timer spans the calls above. Opening or reading some special files can block or go
        // on without end, so a refusal that comes too late counts as a failure too.
        EXPECT_LT(timer.elapsed(), RealTimeBoundMs(1000));
    }
}

TEST_F(CheckedFileTest, ReadsTakeTheWholeFileOrItsStart)
{
    const QString path = Put(QStringLiteral("f"), "0123456789");
    EXPECT_EQ(ReadWholeFile(path, 10), QByteArray("0123456789")) << "a file of exactly the cap";
    // The cap is inclusive, and a file beyond it is refused, not cut: ten bytes pass with 10 and
    // give nothing with 9.
    EXPECT_FALSE(ReadWholeFile(path, 9));
    EXPECT_EQ(ReadFileStart(path, 4), QByteArray("0123")) << "the rest of a longer file is not read";
    EXPECT_EQ(ReadFileStart(path, 100), QByteArray("0123456789"));
    EXPECT_TRUE(IsReadableFile(path, 10));
    QString error;
    EXPECT_FALSE(ReadWholeFile(QDir(Folder.path()).filePath(QStringLiteral("gone")), 10, &error));
    EXPECT_TRUE(error.contains(QLatin1String("No such file"))) << error.toStdString();
}

TEST_F(CheckedFileTest, AReadOnlyFileIsRefusedAndStaysAsItWas)
{
    struct Case
    {
        const char* name;
        mode_t mode;
        // Whether the write is expected to go through. The rows show that the owner's write bit
        // decides: 0200 is enough, although such a file cannot be read.
        bool replaced;
    };
    // Judged by the bits, so root (who may write anything) is refused too.
    const std::vector<Case> cases = {
        {"read-only for all", 0444, false}, {"read-only for the owner alone", 0400, false},
        {"no rights at all", 0000, false},  {"read and run", 0555, false},
        {"writable", 0644, true},           {"writable, not readable", 0200, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const QString path = Put(QStringLiteral("score.dat"), "old");
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(::chmod(name.constData(), row.mode), 0);
        QString error;
        EXPECT_EQ(WriteFileReplacing(path, "new", &error), row.replaced) << error.toStdString();
        // Modes such as 0000 and 0200 would stop Bytes from reading the file, so the owner's
        // rights are restored before the contents are compared.
        ASSERT_EQ(::chmod(name.constData(), 0600), 0);
        EXPECT_EQ(Bytes(path), row.replaced ? "new" : "old");
        if (!row.replaced) {
            EXPECT_EQ(error, QStringLiteral("the file is read-only"));
        }
        EXPECT_EQ(Entries(), QStringList{QStringLiteral("score.dat")});
        // The next row's Put then creates a new file and does not inherit this row's mode.
        QFile::remove(path);
    }
}

TEST_F(CheckedFileTest, StaleTemporariesOfOursGoAndNothingElse)
{
    enum class Kind { File, Link, Directory };
    struct Case
    {
        const char* name;
        Kind kind;
        // How far back the entry's times are set. A matching file goes at 61 minutes and stays at
        // 59, so the age limit lies between the two.
        int ageMinutes;
        bool removed;
    };
    // Only a name made of a dot, the target's full name, ".zvtmp-" and exactly six letters or
    // digits counts as a leftover. The near misses each break one part: "Ab12C" has five
    // characters, "Ab12Cde" seven, "Ab_2Cd" an underscore, and others carry a suffix or lack the
    // leading dot. A link or a folder with a fitting name stays as well.
    const std::vector<Case> cases = {
        {".score.dat.zvtmp-Ab12Cd", Kind::File, 61, true},
        {".score.dat.zvtmp-xyzXYZ", Kind::File, 24 * 60, true},
        {".score.dat.zvtmp-Fresh1", Kind::File, 59, false}, // a write may still be filling it
        {".score.dat.backup", Kind::File, 120, false},
        {".score.dat.Ab12Cd", Kind::File, 120, false},
        {"score.dat.zvtmp-Ab12Cd", Kind::File, 120, false},
        {".score.dat.zvtmp-Ab12C", Kind::File, 120, false},
        {".score.dat.zvtmp-Ab12Cde", Kind::File, 120, false},
        {".score.dat.zvtmp-Ab12Cd.old", Kind::File, 120, false},
        {".score.dat.zvtmp-Ab_2Cd", Kind::File, 120, false},
        {".score.dat.zvtmp-Ab12Cd.lock", Kind::File, 120, false},
        {".score.dat.zvtmp-Link12", Kind::Link, 120, false},
        {".score.dat.zvtmp-Fold12", Kind::Directory, 120, false},
        // The same form for a file this write is not about: the user's own.
        {".notes.txt.zvtmp-backup", Kind::File, 120, false},
        {".game.zvg.zvtmp-Ab12Cd", Kind::File, 120, false},
        {".xscore.dat.zvtmp-Ab12Cd", Kind::File, 120, false},
    };
    const QDir dir(Folder.path());
    const QString kept = Put(QStringLiteral("kept"), "kept");
    for (const Case& row : cases) {
        const QString path = dir.filePath(QString::fromUtf8(row.name));
        const QByteArray name = QFile::encodeName(path);
        if (row.kind == Kind::File)
            Put(QString::fromUtf8(row.name), "left");
        else if (row.kind == Kind::Link)
            ASSERT_TRUE(QFile::link(kept, path));
        else
            ASSERT_TRUE(dir.mkdir(QString::fromUtf8(row.name)));
        // Access and modification time get the same value; 61 minutes is 3660 seconds before now.
        // This must come after the entry is made, since writing the contents sets the time anew.
        const struct timespec times[2] = {{std::time(nullptr) - row.ageMinutes * 60, 0},
                                          {std::time(nullptr) - row.ageMinutes * 60, 0}};
        // Without the no-follow flag the link row would change the times of the file it points to
        // and leave the link itself looking fresh.
        ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, AT_SYMLINK_NOFOLLOW), 0);
    }
    // The next write of the file clears its own.
    ASSERT_TRUE(WriteFileReplacing(dir.filePath(QStringLiteral("score.dat")), "new"));
    // Folders are listed too, unlike in Entries, because one of the rows is a directory.
    const QStringList left = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Membership is checked row by row, as the folder also holds "kept" and the newly written
        // score.dat.
        EXPECT_EQ(left.contains(QString::fromUtf8(row.name)), !row.removed);
    }
    EXPECT_EQ(Bytes(kept), "kept");
    // The write above has already cleared the old leftovers, and the 59-minute one is still too
    // young, so a second pass finds nothing to count.
    EXPECT_EQ(RemoveStaleTemporaries(dir.filePath(QStringLiteral("score.dat"))), 0) << "nothing more of ours is left";
}

// Root may open a file of mode 0000, so when the tests run as root these refusals depend on the
// functions looking at the permission bits themselves.
TEST_F(CheckedFileTest, AFileNoOneMayReadIsNotRead)
{
    const QString path = Put(QStringLiteral("score.dat"), "secret");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0000), 0);
    QString error;
    EXPECT_FALSE(ReadWholeFile(path, 100, &error));
    EXPECT_TRUE(error.contains(QLatin1String("Permission denied"))) << error.toStdString();
    EXPECT_FALSE(ReadFileStart(path, 100));
    EXPECT_FALSE(IsReadableFile(path, 100));
}

} // namespace
