// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/MidiPieceLength.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t kDefaultTempo = 500000; // microseconds per quarter note

// Reads a stretch of the file front to back; a read past its end marks it
// damaged.
class CByteReader
{
public:
    CByteReader(const QByteArray& bytes, qsizetype begin, qsizetype end) : Bytes(bytes), Pos(begin), End(end) {}

    bool AtEnd() const { return Pos >= End; }
    bool Failed() const { return Broken; }
    qsizetype Position() const { return Pos; }

    uint8_t Byte()
    {
        if (Pos >= End) {
            Broken = true;
            return 0;
        }
        return static_cast<uint8_t>(Bytes[Pos++]);
    }
    uint32_t BigEndian(int count)
    {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | Byte();
        return value;
    }
    uint32_t LittleEndian32()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<uint32_t>(Byte()) << (8 * i);
        return value;
    }
    // A variable-length quantity: seven bits a byte, at most four bytes.
    uint32_t Quantity()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const uint8_t byte = Byte();
            value = value << 7 | (byte & 0x7F);
            if (!(byte & 0x80))
                return value;
        }
        Broken = true;
        return value;
    }
    void Skip(uint64_t count)
    {
        if (count > static_cast<uint64_t>(std::max<qsizetype>(End - Pos, 0))) {
            Broken = true;
            Pos = End;
            return;
        }
        Pos += static_cast<qsizetype>(count);
    }
    bool Tag(const char (&tag)[5])
    {
        bool same = true;
        for (int i = 0; i < 4; ++i)
            same = Byte() == static_cast<uint8_t>(tag[i]) && same;
        return same && !Broken;
    }

private:
    const QByteArray& Bytes;
    qsizetype Pos;
    qsizetype End;
    bool Broken = false;
};

// Tick -> microseconds per quarter note, from every track.
using TempoMap = std::map<uint64_t, uint32_t>;

// What the tracks read so far hold besides their tempos.
struct NoteCount
{
    qint64 Notes = 0;
    // The tick of every note-on, while there are at most kMostMidiNotes.
    std::vector<uint64_t> Ticks;
    // Reading stops at the first note past kMostMidiNotes: the piece is
    // refused whatever else it holds.
    bool StopWhenTooMany = false;
};

// Walks the events of one track to its end-of-track event (or its last
// event), collecting its tempo changes and notes. Empty for a damaged
// track or a tempo of zero.
std::optional<uint64_t> ReadTrack(CByteReader& in, TempoMap& tempos, NoteCount& notes)
{
    uint64_t tick = 0;
    uint8_t status = 0;
    while (!in.AtEnd()) {
        tick += in.Quantity();
        const uint8_t byte = in.Byte();
        if (byte == 0xFF) {
            const uint8_t type = in.Byte();
            const uint32_t length = in.Quantity();
            if (type == 0x2F)
                break;
            if (type == 0x51 && length == 3) {
                const uint32_t tempo = in.BigEndian(3);
                if (tempo == 0)
                    return std::nullopt;
                tempos[tick] = tempo;
            } else {
                in.Skip(length);
            }
        } else if (byte == 0xF0 || byte == 0xF7) {
            in.Skip(in.Quantity());
        } else {
            // A data byte repeats the last status.
            if (byte & 0x80)
                status = byte;
            else if (status == 0)
                return std::nullopt;
            const int dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            uint8_t last = byte;
            for (int left = byte & 0x80 ? dataBytes : dataBytes - 1; left > 0; --left)
                last = in.Byte();
            // A note-on of velocity zero is a note-off.
            if ((status & 0xF0) == 0x90 && last != 0 && ++notes.Notes <= kMostMidiNotes)
                notes.Ticks.push_back(tick);
            if (notes.StopWhenTooMany && notes.Notes > kMostMidiNotes)
                return std::nullopt;
        }
        if (in.Failed())
            return std::nullopt;
    }
    return in.Failed() ? std::nullopt : std::optional<uint64_t>(tick);
}

// Where the standard file lies: inside a RIFF "RMID" wrapper's data chunk,
// or the whole file.
std::pair<qsizetype, qsizetype> StandardFileRange(const QByteArray& file)
{
    CByteReader in(file, 0, file.size());
    if (!in.Tag("RIFF"))
        return {0, file.size()};
    in.Skip(4);
    if (!in.Tag("RMID"))
        return {0, 0};
    while (!in.AtEnd() && !in.Failed()) {
        const bool data = in.Tag("data");
        const uint32_t size = in.LittleEndian32();
        if (data)
            return {in.Position(), std::min<qsizetype>(file.size(), in.Position() + size)};
        in.Skip(uint64_t{size} + (size & 1));
    }
    return {0, 0};
}

// Empty when the piece lasts longer than kLongestTimedMidi. Ticks times
// tempo sum up exactly in 64 bits for any piece that short, so every step
// is checked.
std::optional<std::chrono::microseconds> TimeAt(uint64_t endTick, const TempoMap& tempos, uint32_t division)
{
    constexpr uint64_t kLongest = std::chrono::microseconds(kLongestTimedMidi).count();
    // Microseconds times ticks per quarter note.
    uint64_t scaled = 0;
    const auto add = [&scaled](uint64_t ticks, uint32_t tempo) {
        uint64_t part = 0;
        return !__builtin_mul_overflow(ticks, uint64_t{tempo}, &part) && !__builtin_add_overflow(scaled, part, &scaled);
    };
    uint64_t tick = 0;
    uint32_t tempo = kDefaultTempo;
    for (const auto& [at, next] : tempos) {
        if (at >= endTick)
            break;
        if (!add(at - tick, tempo))
            return std::nullopt;
        tick = at;
        tempo = next;
    }
    if (!add(endTick - tick, tempo) || scaled / division > kLongest)
        return std::nullopt;
    return std::chrono::microseconds(static_cast<std::chrono::microseconds::rep>(scaled / division));
}

qint64 MostAtOneTick(std::vector<uint64_t>& ticks)
{
    std::sort(ticks.begin(), ticks.end());
    qint64 most = 0;
    for (auto from = ticks.begin(); from != ticks.end();) {
        const auto to = std::upper_bound(from, ticks.end(), *from);
        most = std::max<qint64>(most, to - from);
        from = to;
    }
    return most;
}

// The length of the piece; the notes are counted as far as the file can
// be read.
std::optional<std::chrono::microseconds> ReadPiece(const QByteArray& file, NoteCount& notes)
{
    const auto [begin, end] = StandardFileRange(file);
    CByteReader in(file, begin, end);
    if (!in.Tag("MThd"))
        return std::nullopt;
    const uint32_t headerSize = in.BigEndian(4);
    in.Skip(2); // the format: every track starts with the piece
    in.Skip(2); // the track count: the chunks themselves count
    const uint32_t division = in.BigEndian(2);
    in.Skip(headerSize >= 6 ? headerSize - 6 : 0);
    if (in.Failed() || headerSize < 6 || division == 0 || (division & 0x8000))
        return std::nullopt;

    TempoMap tempos;
    std::optional<uint64_t> endTick;
    while (!in.AtEnd()) {
        const bool track = in.Tag("MTrk");
        const uint32_t size = in.BigEndian(4);
        if (in.Failed())
            return std::nullopt;
        if (track) {
            CByteReader events(file, in.Position(), std::min<qsizetype>(end, in.Position() + size));
            const std::optional<uint64_t> trackEnd = ReadTrack(events, tempos, notes);
            if (!trackEnd)
                return std::nullopt;
            endTick = std::max(endTick.value_or(0), *trackEnd);
        }
        in.Skip(size);
    }
    if (!endTick)
        return std::nullopt;
    return TimeAt(*endTick, tempos, division);
}

} // namespace

std::optional<MidiPiece> ReadMidiPiece(const QByteArray& file)
{
    NoteCount notes;
    const std::optional<std::chrono::microseconds> length = ReadPiece(file, notes);
    if (!length)
        return std::nullopt;
    return MidiPiece{*length, notes.Notes, MostAtOneTick(notes.Ticks)};
}

std::optional<std::chrono::microseconds> MidiPieceLength(const QByteArray& file)
{
    NoteCount notes;
    return ReadPiece(file, notes);
}

QString MidiPieceRefusal(const QByteArray& file)
{
    NoteCount notes;
    notes.StopWhenTooMany = true;
    ReadPiece(file, notes);
    if (notes.Notes > kMostMidiNotes)
        return QStringLiteral("the piece has more than the %1 notes the synthesiser is given").arg(kMostMidiNotes);
    const qint64 atOnce = MostAtOneTick(notes.Ticks);
    if (atOnce > kMostMidiNotesAtOnce)
        return QStringLiteral("%1 notes of the piece start at one instant, more than the %2 the synthesiser is given")
            .arg(atOnce)
            .arg(kMostMidiNotesAtOnce);
    return QString();
}
