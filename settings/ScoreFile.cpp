#include "settings/ScoreFile.h"

#include "framework/BoundedRead.h"
#include "framework/CArchive.h"
#include "framework/CheckedWrite.h"
#include "settings/CGamerRecord.h"

#include <QString>

#include <algorithm>

void ReadScoreFile(const QString& path, std::span<CGamerRecord> records)
{
    ReadScoreTable(ReadWholeFile(path, kMaxScoreFileSize).value_or(QByteArray()), records);
}

void ReadScoreTable(const QByteArray& bytes, std::span<CGamerRecord> records)
{
    CArchive archive(bytes);
    auto record = records.begin();
    try {
        for (; record != records.end(); ++record) {
            CGamerRecord read;
            read.Serialize(archive);
            *record = read;
        }
    } catch (const CArchiveException&) {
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
