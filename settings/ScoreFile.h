#pragma once

#include <span>

class CGamerRecord;
class QString;

// The table of best results on disk: the records one after another in slot
// order, without header or count.
inline constexpr const char* kScoreFileName = "score.dat";

// Fills `records` from the file. Without a file every record is empty; a
// short or damaged file keeps the records it holds whole and empties the rest.
void ReadScoreFile(const QString& path, std::span<CGamerRecord> records);
// Writes the records to a temporary file beside `path` that then replaces
// it, so a failure part-way leaves the old table in place. False on failure.
bool WriteScoreFile(const QString& path, std::span<const CGamerRecord> records);
