#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/types.h>

// Replaces the file at `path` (a link is followed to the file it names) with
// `bytes`: they go to a new file beside it, every write, the flush to disk
// and the close are checked, and only then is it renamed over the old one.
// On any failure the old file stays as it was, the new one is removed, and
// `error` (when given) says why. A file that did not exist gets the
// permissions the user's umask allows; an existing one keeps its own. A
// path that names anything but a regular file (a device, a FIFO, a folder)
// is refused.
bool WriteFileReplacing(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// The one system call that puts bytes into the new file, as write(2) does:
// the count written, or -1 with errno set. Tests put a full disk here.
using FileWriteFunction = std::function<ssize_t(int fd, const char* data, size_t size)>;
// Returns the function it replaces; an empty one restores write(2).
FileWriteFunction SetFileWriteFunction(FileWriteFunction write);
