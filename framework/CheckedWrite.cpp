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
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ".<name>.zvtmp-" and six random letters or digits; Qt's saving and
// locking of such a file add ".<six more>" or ".lock".
const QString kTemporaryMark = QStringLiteral(".zvtmp-");
const QRegularExpression kTemporaryName(QStringLiteral("^\\..+\\.zvtmp-[A-Za-z0-9]{6}(\\.[A-Za-z0-9]{6}|\\.lock)?$"));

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

mode_t NewFileMode(const struct stat* old)
{
    if (old)
        return old->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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

// Writes and closes the new file; false with the reason on any failure.
bool FillNewFile(int fd, const QByteArray& bytes, mode_t mode, QString* error)
{
    const bool filled = ::fchmod(fd, mode) == 0 || Fail(error, SystemReason(errno));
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
    RemoveStaleTemporaries(info.absolutePath());
    QByteArray temporary = QFile::encodeName(TemporaryFileTemplate(targetPath));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(error, SystemReason(errno));
    if (!FillNewFile(fd, bytes, NewFileMode(exists ? &old : nullptr), error)) {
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

QString TemporaryFileTemplate(const QString& path)
{
    const QFileInfo info(path);
    return QDir(info.absolutePath())
        .filePath(QLatin1Char('.') + info.fileName() + kTemporaryMark + QStringLiteral("XXXXXX"));
}

int RemoveStaleTemporaries(const QString& folder)
{
    const QDir dir(folder);
    const std::time_t staleBefore = std::time(nullptr) - kStaleTemporaryAge;
    int removed = 0;
    for (const QString& name : dir.entryList({QLatin1Char('*') + kTemporaryMark + QLatin1Char('*')},
                                             QDir::Files | QDir::Hidden | QDir::System)) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat status = {};
        // Never through a link, never another user's file, never a fresh one
        // that a write of this moment may still be filling.
        if (!kTemporaryName.match(name).hasMatch() || ::lstat(path.constData(), &status) != 0
            || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || status.st_mtime >= staleBefore)
            continue;
        removed += ::unlink(path.constData()) == 0;
    }
    return removed;
}
