// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

// A music file the player chose, read as a MIDI piece: whatever it holds,
// a length it gives is one the player can count in frames, and the notes
// at one instant are among the notes.
#include "sound/MidiPieceLength.h"
#include "tests/fuzz/FuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file = FuzzBytes(data, size);
    const QString refusal = MidiPieceRefusal(file);
    const std::optional<MidiPiece> piece = ReadMidiPiece(file);
    if (!piece)
        return 0;
    if (piece->Length.count() < 0 || piece->Length > kLongestTimedMidi || piece->Notes < 0
        || piece->MostNotesAtOnce > piece->Notes || (piece->Notes > 0 && piece->MostNotesAtOnce < 1))
        std::abort();
    // The refusal names the reason whenever a bound is passed.
    const bool over = piece->Notes > kMostMidiNotes || piece->MostNotesAtOnce > kMostMidiNotesAtOnce;
    if (refusal.isEmpty() == over || MidiPieceLength(file) != piece->Length)
        std::abort();
    return 0;
}
