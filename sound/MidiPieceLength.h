// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <optional>

class QByteArray;

// The longest piece the reader times. A MIDI file's delta times (28 bits)
// and tempos (24 bits) let a file of a few kilobytes run for millennia; a
// longer piece is taken as one whose end isn't known, and any length it
// gives counts in frames at any sample rate without overflow.
inline constexpr std::chrono::hours kLongestTimedMidi{24};
// The most notes of a piece the synthesiser is given: a dense piece of many
// minutes has tens of thousands. Beyond this (or beyond kMostMidiNotesAtOnce
// starting at one tick), making it into samples, or playing it, would take
// the synthesiser unbounded time and memory.
inline constexpr qint64 kMostMidiNotes = 200000;
inline constexpr qint64 kMostMidiNotesAtOnce = 512;

// What the reader learns of a Standard MIDI File.
struct MidiPiece
{
    // From its start to the last track's end, through the tempo changes of
    // every track.
    std::chrono::microseconds Length{0};
    // Note-on events of every track, and the most of them at any one tick
    // (counted while the piece holds at most kMostMidiNotes).
    qint64 Notes = 0;
    qint64 MostNotesAtOnce = 0;
};

// Empty for a file that isn't a Standard MIDI File (bare or in a RIFF RMID
// wrapper), is damaged, counts its time in SMPTE frames, which the player
// doesn't time, has a tempo of zero, or is longer than kLongestTimedMidi.
std::optional<MidiPiece> ReadMidiPiece(const QByteArray& file);
// The piece's length, as ReadMidiPiece reads it.
std::optional<std::chrono::microseconds> MidiPieceLength(const QByteArray& file);
// Why the file isn't given to the synthesiser: its notes, in the whole piece
// or up to where it is damaged, are too many or too many at one instant.
// Empty when it may be, and for a file that isn't a MIDI file.
QString MidiPieceRefusal(const QByteArray& file);
