// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <span>

class CGamerRecord;
class QByteArray;
class QString;

// The table of best results on disk: the records one after another in slot
// order, without header or count.
inline constexpr const char* kScoreFileName = "score.dat";
// Fifteen entries with names as long as a name box takes stay far below this;
// a larger file is no table of ours and reads as no file.
inline constexpr long long kMaxScoreFileSize = 4 << 20;

// The table's file in the folder the game was started from, as the player
// is told of it.
QString ScoreFilePath();

// Fills `records` from the file. Without a readable file every record is
// empty; a short or damaged file keeps the records it holds whole and
// empties the rest. False when a file is there but could not be read (no
// regular file, unreadable, too large), with the reason in `error`: such a
// table must not be written over.
bool ReadScoreFile(const QString& path, std::span<CGamerRecord> records, QString* error = nullptr);
// Fills `records` from the bytes of a score file, as ReadScoreFile does.
void ReadScoreTable(const QByteArray& bytes, std::span<CGamerRecord> records);
// The bytes of the records as the file holds them.
QByteArray ScoreTableBytes(std::span<const CGamerRecord> records);
// Writes the records to a temporary file beside `path` that then replaces
// it, so a failure part-way leaves the old table in place. False on
// failure, with the reason in `error` when given.
bool WriteScoreFile(const QString& path, std::span<const CGamerRecord> records, QString* error = nullptr);
