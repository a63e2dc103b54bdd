// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "settings/ScoreFile.h"

#include "framework/BoundedRead.h"
#include "framework/CArchive.h"
#include "framework/CheckedWrite.h"
#include "settings/CGamerRecord.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <sys/stat.h>

// Loads and saves the score table as records streamed back to back through CArchive. ReadScoreFile
// hands its bytes to ReadScoreTable and WriteScoreFile takes them from ScoreTableBytes, so
// CGamerRecord::Serialize alone sets the layout. The caller's span decides how many records are
// read.
QString ScoreFilePath()
{
    return QFileInfo(QString::fromLatin1(kScoreFileName)).absoluteFilePath();
}

bool ReadScoreFile(const QString& path, std::span<CGamerRecord> records, QString* error)
{
    QString reason;
    const std::optional<QByteArray> bytes = ReadWholeFile(path, kMaxScoreFileSize, &reason);
    ReadScoreTable(bytes.value_or(QByteArray()), records);
    // A link that leads nowhere is there too.
    struct stat status = {};
    // lstat looks at the link itself; stat would fail on a dangling one, and the path would pass
    // for empty.
    if (bytes || ::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return true;
    if (error)
        *error = reason;
    return false;
}

void ReadScoreTable(const QByteArray& bytes, std::span<CGamerRecord> records)
{
    CArchive archive(bytes);
    auto record = records.begin();
    try {
        for (; record != records.end(); ++record) {
            // A local takes the fields first, so a record cut off half-way never reaches the
            // table.
            CGamerRecord read;
            read.Serialize(archive);
            *record = read;
        }
    } catch (const CArchiveException&) {
        // The iterator still stands at the slot that failed: if the fourth record breaks off,
        // slots 0 to 2 stay and the rest are reset.
        std::fill(record, records.end(), CGamerRecord());
    }
}

QByteArray ScoreTableBytes(std::span<const CGamerRecord> records)
{
    QByteArray bytes;
    CArchive archive(&bytes);
    for (CGamerRecord record : records)
        record.Serialize(archive);
    return bytes;
}

bool WriteScoreFile(const QString& path, std::span<const CGamerRecord> records, QString* error)
{
    return WriteFileReplacing(path, ScoreTableBytes(records), error);
}
