#include "settings/ScoreFile.h"

#include "framework/CArchive.h"
#include "settings/CGamerRecord.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <algorithm>

void ReadScoreFile(const QString& path, std::span<CGamerRecord> records)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

bool WriteScoreFile(const QString& path, std::span<const CGamerRecord> records)
{
    QByteArray bytes;
    CArchive archive(&bytes);
    for (CGamerRecord record : records)
        record.Serialize(archive);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
