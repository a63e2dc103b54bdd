// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/BoundedRead.h"

#include "framework/FileMode.h"
#include "framework/InterfaceLanguage.h"
#include "framework/SystemReason.h"
#include "resources/ResourceIds.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// An open descriptor, closed when it goes.
class COpenFile
{
public:
    explicit COpenFile(const QString& path)
        : Fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {
    }
    COpenFile(const COpenFile&) = delete;
    COpenFile& operator=(const COpenFile&) = delete;
    ~COpenFile()
    {
        if (Fd >= 0)
            ::close(Fd);
    }

    // Opened, a regular file, and its size when `size` is given.
    bool Check(qint64* size, QString* error) const
    {
        if (Fd < 0)
            return Fail(error, SystemReason(OpenError));
        struct stat status = {};
        if (::fstat(Fd, &status) != 0)
            return Fail(error, SystemReason(errno));
        if (!S_ISREG(status.st_mode))
            return Fail(error, LoadMessage(StringId::NotRegularFile));
        // Root opens anything; a file no one may read is still left unread.
        if (!ModeLetsRead(status))
            return Fail(error, SystemReason(EACCES));
        if (size)
            *size = status.st_size;
        return true;
    }

    // Up to `length` bytes from the start; a file that grows meanwhile is
    // still read no further.
    std::optional<QByteArray> Read(qint64 length, QString* error) const
    {
        QByteArray bytes;
        char buffer[65536];
        while (bytes.size() < length) {
            const auto wanted = static_cast<size_t>(std::min<qint64>(sizeof buffer, length - bytes.size()));
            const ssize_t got = ::read(Fd, buffer, wanted);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                Fail(error, SystemReason(errno));
                return std::nullopt;
            }
            if (got == 0)
                break;
            bytes.append(buffer, got);
        }
        return bytes;
    }

private:
    const int Fd;
    const int OpenError = errno;
};

QString TooLarge(qint64 cap)
{
    return LoadMessage(StringId::LargerThan).arg(cap);
}

} // namespace

std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 cap, QString* error)
{
    const COpenFile file(path);
    qint64 size = 0;
    if (!file.Check(&size, error))
        return std::nullopt;
    if (size > cap) {
        Fail(error, TooLarge(cap));
        return std::nullopt;
    }
    // One byte more than the cap tells a file that grew past it.
    std::optional<QByteArray> bytes = file.Read(cap + 1, error);
    if (bytes && bytes->size() > cap) {
        Fail(error, TooLarge(cap));
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> ReadFileStart(const QString& path, qint64 length, QString* error)
{
    const COpenFile file(path);
    if (!file.Check(nullptr, error))
        return std::nullopt;
    return file.Read(length, error);
}

bool IsReadableFile(const QString& path, qint64 cap, QString* error)
{
    const COpenFile file(path);
    qint64 size = 0;
    if (!file.Check(&size, error))
        return false;
    return size <= cap || Fail(error, TooLarge(cap));
}
