// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/sound/TestAudioFiles.h"

#include <QFile>
#include <QString>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>

namespace {

// Builds small audio files in memory, byte by byte: a WAVE tone, a MIDI tune and a SoundFont with
// one square-wave instrument. Numbers go in lowest byte first for the RIFF-based formats and
// highest first for MIDI. A size field stands in front of the bytes it counts, so a chunk's body
// is finished, or its length worked out, before its header is written. No state is kept between
// calls.
void PutLittle(QByteArray& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// `bytes` may be 4 at most, as shifting a 32-bit value by 32 or more is undefined. Higher bytes
// that don't fit are dropped. 500000 in three bytes gives 07 A1 20.
void PutBig(QByteArray& out, uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

QByteArray Bytes(std::initializer_list<uint8_t> bytes)
{
    QByteArray out;
    for (const uint8_t byte : bytes)
        out.append(static_cast<char>(byte));
    return out;
}

// A RIFF chunk: its tag, its size, its body padded to an even size.
QByteArray RiffChunk(const char* tag, const QByteArray& body)
{
    QByteArray chunk(tag, 4);
    // The size counts the body alone, not the pad byte: a body of 3 bytes records 3 but makes a
    // chunk of 12.
    PutLittle(chunk, static_cast<uint32_t>(body.size()), 4);
    chunk += body;
    if (body.size() % 2)
        chunk.append('\0');
    return chunk;
}

QByteArray RiffList(const char* type, const QByteArray& chunks)
{
    return RiffChunk("LIST", QByteArray(type, 4) + chunks);
}

// A name field of a sound font's record: 20 bytes, padded with zeros.
QByteArray Name20(const char* name)
{
    QByteArray field(name);
    // Also cuts a longer name, since the records must keep their fixed length.
    field.resize(20, '\0');
    return field;
}

// A generator or bag record: two 16-bit numbers.
QByteArray Pair16(uint32_t first, uint32_t second)
{
    QByteArray out;
    PutLittle(out, first, 2);
    PutLittle(out, second, 2);
    return out;
}

} // namespace

QByteArray ByteString(std::initializer_list<int> bytes)
{
    QByteArray out;
    for (const int byte : bytes)
        out.append(static_cast<char>(byte));
    return out;
}

QByteArray BigEndianBytes(uint32_t value, int count)
{
    QByteArray out;
    PutBig(out, value, count);
    return out;
}

QByteArray ToneWave(int milliseconds, int frequency)
{
    constexpr int kRate = 22050;
    // 100 ms make 2205 frames, so 4410 data bytes and a RIFF size of 4446. The product is taken in
    // 32 bits and holds up to 194783 ms.
    const uint32_t frames = static_cast<uint32_t>(kRate) * milliseconds / 1000;
    QByteArray wave("RIFF");
    PutLittle(wave, 36 + frames * 2, 4);
    wave.append("WAVEfmt ");
    PutLittle(wave, 16, 4);
    PutLittle(wave, 1, 2); // PCM
    PutLittle(wave, 1, 2); // mono
    PutLittle(wave, kRate, 4);
    PutLittle(wave, kRate * 2, 4);
    PutLittle(wave, 2, 2);
    PutLittle(wave, 16, 2);
    wave.append("data");
    PutLittle(wave, frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const double sample = 0.3 * std::sin(2 * std::numbers::pi * frequency * i / kRate);
        // The peak is about 9830. The step through int16_t matters: casting a negative double
        // straight to an unsigned type is undefined.
        PutLittle(wave, static_cast<uint16_t>(static_cast<int16_t>(sample * 32767)), 2);
    }
    return wave;
}

QByteArray PianoMidi(int notes, int restTicks)
{
    // Tempo 500000 us per quarter at 96 ticks per quarter: 20 ticks are 0.1 s.
    QByteArray track = Bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xC0, 0x00});
    constexpr uint8_t kScale[] = {60, 62, 64, 65, 67, 69, 71, 72};
    for (int i = 0; i < notes; ++i) {
        const uint8_t note = kScale[i % std::size(kScale)];
        track += Bytes({0x00, 0x90, note, 0x64, 20, 0x80, note, 0x00});
    }
    // The rest as a variable-length quantity, seven bits a byte.
    QByteArray rest(1, static_cast<char>(restTicks & 0x7F));
    // The last byte has its top bit clear, those before it have it set: 200 ticks become 81 48.
    for (int high = restTicks >> 7; high; high >>= 7)
        rest.prepend(static_cast<char>(0x80 | (high & 0x7F)));
    track += rest + Bytes({0xFF, 0x2F, 0x00});
    QByteArray midi("MThd");
    PutBig(midi, 6, 4);
    PutBig(midi, 0, 2); // format 0: one track
    PutBig(midi, 1, 2);
    PutBig(midi, 96, 2);
    midi.append("MTrk");
    PutBig(midi, static_cast<uint32_t>(track.size()), 4);
    return midi + track;
}

QByteArray TinySoundFont()
{
    constexpr uint32_t kSampleFrames = 200;
    constexpr uint32_t kGuardFrames = 46; // the zeros the format asks for after every sample
    QByteArray samples;
    for (uint32_t i = 0; i < kSampleFrames; ++i)
        PutLittle(samples, static_cast<uint16_t>(i % 40 < 20 ? 8000 : -8000), 2);
    samples.append(QByteArray(kGuardFrames * 2, '\0'));

    QByteArray presets = Name20("Square");
    PutLittle(presets, 0, 2); // program
    PutLittle(presets, 0, 2); // bank
    PutLittle(presets, 0, 2); // first bag
    presets.append(QByteArray(12, '\0'));
    // The closing record's first bag, 1, ends the range of the preset before it, which thus owns
    // bag 0 alone.
    presets += Name20("EOP");
    PutLittle(presets, 0, 2);
    PutLittle(presets, 0, 2);
    PutLittle(presets, 1, 2);
    presets.append(QByteArray(12, '\0'));

    QByteArray instruments = Name20("Square");
    PutLittle(instruments, 0, 2);
    instruments += Name20("EOI");
    PutLittle(instruments, 1, 2);

    QByteArray sample = Name20("Square");
    // Start, end, loop start, loop end and rate. The wave repeats every 40 frames, so the loop
    // from 20 to 180 holds four whole periods and joins without a step.
    for (const uint32_t value : {0U, kSampleFrames, 20U, 180U, 22050U})
        PutLittle(sample, value, 4);
    sample.append(static_cast<char>(60)); // the key it sounds at
    sample.append('\0');                  // no pitch correction
    PutLittle(sample, 0, 2);              // no linked sample
    PutLittle(sample, 1, 2);              // mono
    sample += Name20("EOS");
    sample.append(QByteArray(26, '\0'));

    constexpr uint32_t kInstrument = 41;
    constexpr uint32_t kSampleModes = 54;
    constexpr uint32_t kSampleId = 53;
    const QByteArray info = RiffChunk("ifil", Pair16(2, 1)) + RiffChunk("isng", QByteArray("EMU8000", 8))
                            + RiffChunk("INAM", QByteArray("Tiny\0", 6));
    // Bags index generators as presets and instruments index bags: the instrument's bag starts at
    // generator 0 and the closing bag at 2, so its zone holds the loop mode and the sample, which
    // must come last.
    const QByteArray pdta = RiffChunk("phdr", presets) + RiffChunk("pbag", Pair16(0, 0) + Pair16(1, 0))
                            + RiffChunk("pmod", QByteArray(10, '\0'))
                            + RiffChunk("pgen", Pair16(kInstrument, 0) + Pair16(0, 0)) + RiffChunk("inst", instruments)
                            + RiffChunk("ibag", Pair16(0, 0) + Pair16(2, 0)) + RiffChunk("imod", QByteArray(10, '\0'))
                            + RiffChunk("igen", Pair16(kSampleModes, 1) + Pair16(kSampleId, 0) + Pair16(0, 0))
                            + RiffChunk("shdr", sample);
    QByteArray body("sfbk");
    body += RiffList("INFO", info) + RiffList("sdta", RiffChunk("smpl", samples)) + RiffList("pdta", pdta);
    return RiffChunk("RIFF", body);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed open skips the write; a short count or -1 from the write also gives false.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
