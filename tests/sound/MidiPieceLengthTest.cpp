// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/MidiPieceLength.h"
#include "tests/sound/TestAudioFiles.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

using std::chrono::microseconds;

// Builds small Standard MIDI Files byte by byte and checks what the reader makes of them: how long
// the piece lasts, how many notes it starts and whether it is refused. Tracks are strings of
// events, each with its delta time before it, which MidiFile frames with a header and RiffMidi can
// wrap once more. The tests keep their inputs in tables of named rows and pass each row's file to
// the functions under test. Delta times are in ticks, so the expected lengths follow from the
// division in the header and the tempo events in the tracks.
QByteArray Chunk(const char* tag, const QByteArray& body)
{
    // The length counts the body alone, without the tag or itself: the four bytes of kEnd give 00
    // 00 00 04.
    return QByteArray(tag) + BigEndianBytes(static_cast<uint32_t>(body.size()), 4) + body;
}

// A format-1 file with `division` ticks per quarter note.
QByteArray MidiFile(int division, const std::vector<QByteArray>& tracks)
{
    // The division has to fit two bytes. With its top bit set, as in 0xE728, it means SMPTE frames
    // instead of ticks per quarter note.
    QByteArray file = Chunk("MThd", BigEndianBytes(1, 2) + BigEndianBytes(static_cast<uint32_t>(tracks.size()), 2)
                                        + BigEndianBytes(static_cast<uint32_t>(division), 2));
    for (const QByteArray& track : tracks)
        file += Chunk("MTrk", track);
    return file;
}

QByteArray RiffMidi(const QByteArray& standardFile)
{
    // RIFF sizes are stored lowest byte first, the other way round from the MIDI chunks inside: a
    // file of 34 bytes gives 22 00 00 00.
    QByteArray data("data");
    for (int i = 0; i < 4; ++i)
        data.append(static_cast<char>((standardFile.size() >> (8 * i)) & 0xFF));
    data += standardFile;
    QByteArray riff("RIFF");
    // The outer size counts the four bytes of "RMID" and the whole data chunk with its own
    // eight-byte head, but not "RIFF" or the size itself: 46 for a file of 34 bytes.
    const qsizetype size = 4 + data.size();
    for (int i = 0; i < 4; ++i)
        riff.append(static_cast<char>((size >> (8 * i)) & 0xFF));
    return riff + "RMID" + data;
}

// 96 ticks of one note: a quarter note, half a second at the default tempo.
const QByteArray kQuarterNote = ByteString({0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0});
// The delta time is zero, so a track closed with this ends at the moment of its last event.
const QByteArray kEnd = ByteString({0x00, 0xFF, 0x2F, 0x00});
// Twice as fast from where it stands on.
const QByteArray kDoubleSpeed = ByteString({0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90});

QByteArray Quantity(uint32_t value)
{
    // The last byte is made first and is the one without the top bit. It is there for a value of
    // zero too, so an event always has a delta time.
    QByteArray out(1, static_cast<char>(value & 0x7F));
    // Seven bits at a time go in front, marked as continued: 200 leaves 0x48, then 1 gives 0x81,
    // so the result is 81 48. The largest value of four bytes is 0x0FFFFFFF.
    while (value >>= 7)
        out.prepend(static_cast<char>(0x80 | (value & 0x7F)));
    return out;
}

// The track's end event `ticks` after its start.
QByteArray EndAfter(uint32_t ticks)
{
    return Quantity(ticks) + ByteString({0xFF, 0x2F, 0x00});
}

// The slowest tempo there is, then `count` program changes in running
// status, each the longest delta time after the last: at one tick a quarter
// note, 2100 of them last longer than 64 bits of microseconds hold (the
// fuzz corpus keeps this file, slowest-tempo-longest-deltas).
QByteArray SlowestLongest(int count)
{
    // The program change at tick zero sets the status that the events of the loop rely on: they
    // hold only a delta time and a data byte.
    QByteArray track = ByteString({0x00, 0xFF, 0x51, 0x03, 0xFF, 0xFF, 0xFF, 0x00, 0xC0, 0x00});
    for (int i = 0; i < count; ++i)
        track += Quantity(0x0FFFFFFF) + ByteString({0x00});
    // One longest delta time lasts 268435455 * 16777215 microseconds, close to 2^52. A signed
    // 64-bit count therefore overflows after 2048 of them, and 2100 are past that.
    return MidiFile(1, {track + kEnd});
}

// `count` note-ons of velocity `velocity` at the track's start, in running
// status, then the end a quarter later.
QByteArray Chord(int count, int velocity = 100)
{
    QByteArray track;
    // Only the first note carries the status byte. The keys run from 30 to 93 and then repeat,
    // which keeps them valid data bytes however large the chord is.
    for (int i = 0; i < count; ++i)
        track += i ? ByteString({0x00, 30 + i % 64, velocity}) : ByteString({0x00, 0x90, 30, velocity});
    return track + EndAfter(96);
}

struct LengthCase
{
    const char* name;
    QByteArray file;
    // Empty where the file must be given no length at all.
    std::optional<microseconds> length;
};

TEST(MidiPieceLengthTest, ThePieceLastsToItsLatestTrackEnd)
{
    // At 96 ticks a quarter, the 0x30 ticks before the end event add 250000 microseconds to the
    // note's 500000. The double speed is a tempo of 250000, so a quarter after it adds only that
    // much. In the running status row, 0x60 ticks pass twice, which makes 192 ticks or one second.
    const std::vector<LengthCase> cases = {
        {"one quarter at the default tempo", MidiFile(96, {kQuarterNote + kEnd}), microseconds(500000)},
        {"the end event waits after the last note", MidiFile(96, {kQuarterNote + ByteString({0x30, 0xFF, 0x2F, 0x00})}),
         microseconds(750000)},
        {"a tempo change halves the rest", MidiFile(96, {kQuarterNote + kDoubleSpeed + kQuarterNote + kEnd}),
         microseconds(750000)},
        {"the tempo of another track counts", MidiFile(96, {kDoubleSpeed + kEnd, kQuarterNote + kQuarterNote + kEnd}),
         microseconds(500000)},
        {"the longest track ends the piece", MidiFile(96, {kQuarterNote + kEnd, kQuarterNote + kQuarterNote + kEnd}),
         microseconds(1000000)},
        {"running status, system exclusive and text are stepped over",
         MidiFile(96, {ByteString({0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x00, 0xFF, 0x01, 0x02, 'h',  'i',  0x00,
                                   0x90, 60,   100,  0x60, 60,   0,    0x00, 0xC0, 5,    0x60, 0xD0, 9})
                       + kEnd}),
         microseconds(1000000)},
        {"a track without its end event ends with its last event", MidiFile(96, {kQuarterNote}), microseconds(500000)},
        {"inside a RIFF wrapper", RiffMidi(MidiFile(96, {kQuarterNote + kEnd})), microseconds(500000)},
        {"not a MIDI file", QByteArray("this is not a tune"), std::nullopt},
        {"an empty file", QByteArray(), std::nullopt},
        {"a RIFF file of another kind", QByteArray("RIFF\x04\0\0\0WAVE", 12), std::nullopt},
        {"no track", MidiFile(96, {}), std::nullopt},
        {"time in SMPTE frames", MidiFile(0xE728, {kQuarterNote + kEnd}), std::nullopt},
        {"an event cut short", MidiFile(96, {ByteString({0x00, 0x90, 60})}), std::nullopt},
        {"a data byte before any status", MidiFile(96, {ByteString({0x00, 60, 100}) + kEnd}), std::nullopt},
        {"a delta time that never ends", MidiFile(96, {ByteString({0x81, 0x81, 0x81, 0x81, 0x01})}), std::nullopt},
        // At one tick a quarter note, a tick is half a second.
        {"a day to the microsecond", MidiFile(1, {EndAfter(172800)}), std::chrono::hours(24)},
        {"half a second longer than a day", MidiFile(1, {EndAfter(172801)}), std::nullopt},
        {"one longest delta time at the slowest tempo: 142 years", SlowestLongest(1), std::nullopt},
        {"longer than 64 bits of microseconds", SlowestLongest(2100), std::nullopt},
        {"a tempo of zero",
         MidiFile(96, {ByteString({0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x00}) + kQuarterNote + kEnd}), std::nullopt},
    };
    for (const LengthCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MidiPieceLength(row.file), row.length);
    }
}

struct NotesCase
{
    const char* name;
    QByteArray file;
    qint64 notes;
    // The most notes that start at the same tick, counted over all tracks. Notes that merely sound
    // on together don't count, as the last row shows: its notes are not ended, yet it expects 1.
    qint64 mostAtOnce;
    bool refused;
};

TEST(MidiPieceLengthTest, CountsTheNotesTheSynthesiserWouldBeGiven)
{
    // This note sets the running status for the loop, and it is the one that takes the total to
    // kMostMidiNotes + 1.
    QByteArray spread = ByteString({0x00, 0x90, 60, 100});
    for (qint64 i = 0; i < kMostMidiNotes; ++i)
        spread += ByteString({0x01, 60, 100});
    // Both limits are inclusive: a count equal to the limit is accepted and one more is refused.
    const std::vector<NotesCase> cases = {
        {"one note", MidiFile(96, {kQuarterNote + kEnd}), 1, 1, false},
        {"a chord of 64", MidiFile(96, {Chord(64)}), 64, 64, false},
        {"velocity zero ends a note", MidiFile(96, {Chord(10, 0)}), 0, 0, false},
        {"one instant in two tracks", MidiFile(96, {Chord(1500), Chord(1000)}), 2500, 2500, true},
        {"as many at once as are given", MidiFile(96, {Chord(int(kMostMidiNotesAtOnce))}), kMostMidiNotesAtOnce,
         kMostMidiNotesAtOnce, false},
        {"one more than that", MidiFile(96, {Chord(int(kMostMidiNotesAtOnce) + 1)}), kMostMidiNotesAtOnce + 1,
         kMostMidiNotesAtOnce + 1, true},
        {"one note more than are given, one at a tick", MidiFile(96, {spread + kEnd}), kMostMidiNotes + 1, 1, true},
    };
    for (const NotesCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::optional<MidiPiece> piece = ReadMidiPiece(row.file);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->Notes, row.notes);
        EXPECT_EQ(piece->MostNotesAtOnce, row.mostAtOnce);
        // An empty text means that the piece is accepted.
        EXPECT_EQ(!MidiPieceRefusal(row.file).isEmpty(), row.refused) << MidiPieceRefusal(row.file).toStdString();
    }
}

TEST(MidiPieceLengthTest, ADamagedFileIsRefusedForTheNotesBeforeTheDamage)
{
    // These are kMostMidiNotes + 11 notes. Cutting five bytes takes the four of the end event and
    // the velocity of the last note, so the whole notes before the damage are still over the
    // limit.
    QByteArray manyNotes = ByteString({0x00, 0x90, 60, 100});
    for (qint64 i = 0; i < kMostMidiNotes + 10; ++i)
        manyNotes += ByteString({0x01, 60, 100});
    // Cut inside a note.
    const QByteArray cut = MidiFile(96, {manyNotes + kEnd}).chopped(5);
    // The reader gives nothing for a damaged file, so the refusal can't rest on its result alone:
    // it must still know the notes counted up to the cut.
    EXPECT_FALSE(ReadMidiPiece(cut));
    EXPECT_TRUE(MidiPieceRefusal(cut).contains(QLatin1String("notes"))) << "a piece cut after too many notes";
    EXPECT_TRUE(MidiPieceRefusal(MidiFile(96, {ByteString({0x00, 0x90, 60})})).isEmpty()) << "a few notes, then cut";
    EXPECT_TRUE(MidiPieceRefusal("RIFF\x04\0\0\0WAVE").isEmpty()) << "no MIDI file";
}

} // namespace
