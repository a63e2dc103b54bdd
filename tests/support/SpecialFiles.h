// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Paths a hostile or careless user may hand a reader instead of a file:
// each must be refused at once, never block, never be read whole.
struct SpecialFile
{
    std::string Name;
    QString Path;
};

// Made in `folder`, each under the name `fileName` inside a folder of its
// own, so a reader that composes the name finds it. `oversize` is the size
// of the sparse regular file that is too large for the reader.
inline std::vector<SpecialFile> MakeSpecialFiles(const QString& folder, const QString& fileName, qint64 oversize)
{
    std::vector<SpecialFile> files;
    const auto place = [&](const char* name) {
        const QString dir = QDir(folder).filePath(QString::fromLatin1(name));
        QDir().mkpath(dir);
        files.push_back({name, QDir(dir).filePath(fileName)});
        return QFile::encodeName(files.back().Path);
    };
    QDir().mkpath(QString::fromLocal8Bit(place("a folder")));
    ::mkfifo(place("a FIFO").constData(), 0600);
    ::symlink("/dev/zero", place("a link to /dev/zero").constData());
    ::symlink("/dev/urandom", place("a link to /dev/urandom").constData());
    QFile big(QFile::decodeName(place("an oversize file")));
    if (big.open(QIODevice::WriteOnly))
        big.resize(oversize);
    return files;
}
