#pragma once

#include <chrono>
#include <optional>

class QByteArray;
class QString;

// How long a Standard MIDI File plays: from its start to the last track's
// end, through the tempo changes of every track. Empty for a file that isn't
// one, is damaged, or counts its time in SMPTE frames, which the player
// doesn't time.
std::optional<std::chrono::microseconds> MidiPieceLength(const QByteArray& file);
// The same for a file by path; a file that isn't regular or is larger than
// any tune has no length.
std::optional<std::chrono::microseconds> ReadMidiPieceLength(const QString& path);
