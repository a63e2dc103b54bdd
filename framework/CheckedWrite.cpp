// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CheckedWrite.h"

#include "framework/FileMode.h"
#include "framework/InterfaceLanguage.h"
#include "framework/SystemReason.h"
#include "resources/ResourceIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ".<name>.zvtmp-" and six random letters or digits.
const QString kTemporaryMark = QStringLiteral(".zvtmp-");
constexpr char kTemporaryAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kRandomLength = 6;
// Names taken by someone else at the same moment are tried again, this often.
constexpr int kNameTries = 100;

FileWriteFunction& CurrentWrite()
{
    static FileWriteFunction write;
    return write;
}

ssize_t WriteSome(int fd, const char* data, size_t size)
{
    if (const FileWriteFunction& write = CurrentWrite())
        return write(fd, data, size);
    return ::write(fd, data, size);
}

bool Fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// A link is replaced by nothing: the file it names is the one rewritten.
QString ResolvedTarget(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// The new file's name beside the target, with fresh random letters.
QByteArray TemporaryName(const QString& targetPath)
{
    const QFileInfo info(targetPath);
    QString random;
    for (int i = 0; i < kRandomLength; ++i)
        random += QLatin1Char(
            kTemporaryAlphabet[QRandomGenerator::system()->bounded(static_cast<int>(sizeof kTemporaryAlphabet - 1))]);
    return QFile::encodeName(
        QDir(info.absolutePath()).filePath(QLatin1Char('.') + info.fileName() + kTemporaryMark + random));
}

// Creates the new file beside the target. A file that did not exist gets
// what the umask leaves of 0666, applied by the system at the open (the
// process's umask is never changed: other threads create files too).
int CreateTemporary(const QString& targetPath, QByteArray& name)
{
    for (int i = 0; i < kNameTries; ++i) {
        name = TemporaryName(targetPath);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteAll(int fd, const QByteArray& bytes, QString* error)
{
    const char* data = bytes.constData();
    size_t left = static_cast<size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = WriteSome(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return Fail(error, SystemReason(errno));
        // A write that takes nothing makes no progress: the disk is full.
        if (written == 0)
            return Fail(error, SystemReason(ENOSPC));
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Writes and closes the new file, which takes the old file's permissions
// when there was one; false with the reason on any failure.
bool FillNewFile(int fd, const QByteArray& bytes, const struct stat* old, QString* error)
{
    const bool filled = !old || ::fchmod(fd, old->st_mode & 07777) == 0 || Fail(error, SystemReason(errno));
    const bool written = filled && WriteAll(fd, bytes, error) && (::fsync(fd) == 0 || Fail(error, SystemReason(errno)));
    // close reports a failed delayed write on some file systems.
    const bool closed = ::close(fd) == 0 || Fail(error, SystemReason(errno));
    return written && closed;
}

void SyncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileWriteFunction SetFileWriteFunction(FileWriteFunction write)
{
    return std::exchange(CurrentWrite(), std::move(write));
}

bool WriteFileReplacing(const QString& path, const QByteArray& bytes, QString* error)
{
    const QString targetPath = ResolvedTarget(path);
    const QFileInfo info(targetPath);
    const QByteArray target = QFile::encodeName(targetPath);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    // Only a file is replaced: a device or a FIFO in its place (a link to
    // /dev/zero, say) is never swapped for one.
    struct stat old = {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return Fail(error, LoadMessage(StringId::NotRegularFile));
    // Renaming over it would succeed in a folder we may write to.
    if (exists && !ModeLetsWrite(old))
        return Fail(error, LoadMessage(StringId::ReadOnlyFile));
    RemoveStaleTemporaries(targetPath);
    QByteArray temporary;
    const int fd = CreateTemporary(targetPath, temporary);
    if (fd < 0)
        return Fail(error, SystemReason(errno));
    if (!FillNewFile(fd, bytes, exists ? &old : nullptr, error)) {
        ::unlink(temporary.constData());
        return false;
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return Fail(error, SystemReason(code));
    }
    SyncFolder(folder);
    return true;
}

int RemoveStaleTemporaries(const QString& path)
{
    const QFileInfo target(path);
    const QDir dir(target.absolutePath());
    const QString prefix = QLatin1Char('.') + target.fileName() + kTemporaryMark;
    const auto ours = [&prefix](const QString& name) {
        return name.size() == prefix.size() + kRandomLength && name.startsWith(prefix)
               && std::all_of(name.cend() - kRandomLength, name.cend(), [](QChar letter) {
                      const char16_t code = letter.unicode();
                      return (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z')
                             || (code >= u'0' && code <= u'9');
                  });
    };
    const std::time_t staleBefore = std::time(nullptr) - kStaleTemporaryAge;
    int removed = 0;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QByteArray found = QFile::encodeName(dir.filePath(name));
        struct stat status = {};
        // Never through a link, never another user's file, never a fresh one
        // that a write of this moment may still be filling.
        if (!ours(name) || ::lstat(found.constData(), &status) != 0 || !S_ISREG(status.st_mode)
            || status.st_uid != ::geteuid() || status.st_mtime >= staleBefore)
            continue;
        removed += ::unlink(found.constData()) == 0;
    }
    return removed;
}
