// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reading outside files without being stalled or flooded: a path is opened
// without blocking (a FIFO can't hold the program up), after following
// links only a regular file is taken, one whose permission bits let us
// read it (ModeLetsRead), and no more than a cap is read.
// Every failure gives no bytes and, when `error` is given, the reason.

// The whole file, refused when it is larger than `cap` bytes.
std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 cap, QString* error = nullptr);
// The first `length` bytes of the file, or all of a shorter one; the rest
// of a longer file is never read.
std::optional<QByteArray> ReadFileStart(const QString& path, qint64 length, QString* error = nullptr);
// Whether the path names a regular file of at most `cap` bytes that can be
// opened for reading, without reading it.
bool IsReadableFile(const QString& path, qint64 cap, QString* error = nullptr);
