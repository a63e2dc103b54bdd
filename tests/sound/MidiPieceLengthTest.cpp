// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/MidiPieceLength.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

using std::chrono::microseconds;

QByteArray Bytes(std::initializer_list<int> bytes)
{
    QByteArray out;
    for (const int byte : bytes)
        out.append(static_cast<char>(byte));
    return out;
}

QByteArray BigEndian(uint32_t value, int count)
{
    QByteArray out;
    for (int i = count - 1; i >= 0; --i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

QByteArray Chunk(const char* tag, const QByteArray& body)
{
    return QByteArray(tag) + BigEndian(static_cast<uint32_t>(body.size()), 4) + body;
}

// A format-1 file with `division` ticks per quarter note.
QByteArray MidiFile(int division, const std::vector<QByteArray>& tracks)
{
    QByteArray file = Chunk("MThd", BigEndian(1, 2) + BigEndian(static_cast<uint32_t>(tracks.size()), 2)
                                        + BigEndian(static_cast<uint32_t>(division), 2));
    for (const QByteArray& track : tracks)
        file += Chunk("MTrk", track);
    return file;
}

QByteArray RiffMidi(const QByteArray& standardFile)
{
    QByteArray data("data");
    for (int i = 0; i < 4; ++i)
        data.append(static_cast<char>((standardFile.size() >> (8 * i)) & 0xFF));
    data += standardFile;
    QByteArray riff("RIFF");
    const qsizetype size = 4 + data.size();
    for (int i = 0; i < 4; ++i)
        riff.append(static_cast<char>((size >> (8 * i)) & 0xFF));
    return riff + "RMID" + data;
}

// 96 ticks of one note: a quarter note, half a second at the default tempo.
const QByteArray kQuarterNote = Bytes({0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0});
const QByteArray kEnd = Bytes({0x00, 0xFF, 0x2F, 0x00});
// Twice as fast from where it stands on.
const QByteArray kDoubleSpeed = Bytes({0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90});

struct LengthCase
{
    const char* name;
    QByteArray file;
    std::optional<microseconds> length;
};

TEST(MidiPieceLengthTest, ThePieceLastsToItsLatestTrackEnd)
{
    const std::vector<LengthCase> cases = {
        {"one quarter at the default tempo", MidiFile(96, {kQuarterNote + kEnd}), microseconds(500000)},
        {"the end event waits after the last note", MidiFile(96, {kQuarterNote + Bytes({0x30, 0xFF, 0x2F, 0x00})}),
         microseconds(750000)},
        {"a tempo change halves the rest", MidiFile(96, {kQuarterNote + kDoubleSpeed + kQuarterNote + kEnd}),
         microseconds(750000)},
        {"the tempo of another track counts", MidiFile(96, {kDoubleSpeed + kEnd, kQuarterNote + kQuarterNote + kEnd}),
         microseconds(500000)},
        {"the longest track ends the piece", MidiFile(96, {kQuarterNote + kEnd, kQuarterNote + kQuarterNote + kEnd}),
         microseconds(1000000)},
        {"running status, system exclusive and text are stepped over",
         MidiFile(96, {Bytes({0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x00, 0xFF, 0x01, 0x02, 'h',  'i',  0x00,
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
        {"an event cut short", MidiFile(96, {Bytes({0x00, 0x90, 60})}), std::nullopt},
        {"a data byte before any status", MidiFile(96, {Bytes({0x00, 60, 100}) + kEnd}), std::nullopt},
        {"a delta time that never ends", MidiFile(96, {Bytes({0x81, 0x81, 0x81, 0x81, 0x01})}), std::nullopt},
    };
    for (const LengthCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MidiPieceLength(row.file), row.length);
    }
}

} // namespace
