// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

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
// is refused, and so is a file the user made read-only (ModeLetsWrite):
// nothing is written then. Before writing, the file's stale temporary
// files are removed. The new file is ".<name>.zvtmp-" and six random
// letters or digits.
bool WriteFileReplacing(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// A write killed part-way leaves its temporary file behind. Removes those
// of the file at `path`: the regular files of this process's user beside it
// named exactly as WriteFileReplacing names them, last changed more than
// `kStaleTemporaryAge` seconds ago; nothing else is touched (a user's own
// ".notes.txt.zvtmp-backup" stays unless notes.txt is a file the game
// writes). Returns how many went.
inline constexpr qint64 kStaleTemporaryAge = 60 * 60;
int RemoveStaleTemporaries(const QString& path);

// The one system call that puts bytes into the new file, as write(2) does:
// the count written, or -1 with errno set. Tests put a full disk here.
using FileWriteFunction = std::function<ssize_t(int fd, const char* data, size_t size)>;
// Returns the function it replaces; an empty one restores write(2).
FileWriteFunction SetFileWriteFunction(FileWriteFunction write);
