// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CArchive.h"

#include "framework/InterfaceLanguage.h"
#include "resources/ResourceIds.h"

#include "framework/CodePage.h"

namespace {

// Stores and loads values one after another without tags, so a loader has to ask for them in the
// order they were stored. Storing appends to the caller's byte array through WriteUInt. Loading
// goes through Take, which moves the read position and throws when too few bytes remain.
constexpr uint32_t kShortFormLimit = 0xFF;    // a 1-byte prefix holds 0..254
constexpr uint32_t kMediumFormLimit = 0xFFFE; // a 16-bit prefix holds 255..65533

} // namespace

CArchive::CArchive(QByteArray* target) : Target(target) {}

CArchive::CArchive(const QByteArray& source) : Source(source) {}

void CArchive::WriteUInt(uint32_t value, int bytes)
{
    // Shifting puts the lowest byte first whatever the host's byte order: 0x1234 in 2 bytes
    // becomes 34 12.
    for (int i = 0; i < bytes; ++i)
        Target->append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void CArchive::WriteInt32(int32_t value)
{
    WriteUInt(static_cast<uint32_t>(value), 4);
}

void CArchive::WriteInt32s(const int32_t* values, int count)
{
    for (int i = 0; i < count; ++i)
        WriteInt32(values[i]);
}

void CArchive::WriteTimeSpan(uint32_t seconds)
{
    WriteUInt(seconds, 4);
}

void CArchive::WriteString(const QString& text)
{
    // The prefix counts bytes after conversion, not characters of the QString.
    const QByteArray bytes = ToAnsi(text);
    const auto length = static_cast<uint32_t>(bytes.size());
    // A first byte of 0xFF announces a longer form, so 255 can't use the short one: 254 gives FE,
    // 255 gives FF FF 00, and 65534 gives FF FF FF FE FF 00 00.
    if (length < kShortFormLimit) {
        WriteUInt(length, 1);
    } else if (length < kMediumFormLimit) {
        WriteUInt(0xFF, 1);
        WriteUInt(length, 2);
    } else {
        WriteUInt(0xFF, 1);
        WriteUInt(0xFFFF, 2);
        WriteUInt(length, 4);
    }
    Target->append(bytes);
}

const char* CArchive::Take(qsizetype count)
{
    // Comparing with the bytes left avoids an overflowing sum. A refused read leaves ReadPos where
    // it was.
    if (count < 0 || Source.size() - ReadPos < count)
        throw CArchiveException(LoadMessage(StringId::FileEndsEarly).toStdString());
    const char* data = Source.constData() + ReadPos;
    ReadPos += count;
    return data;
}

uint32_t CArchive::ReadUInt(int bytes)
{
    // Unsigned bytes keep values from 0x80 up from being sign-extended into the higher bits.
    const auto* data = reinterpret_cast<const unsigned char*>(Take(bytes));
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<uint32_t>(data[i]) << (8 * i);
    return value;
}

int32_t CArchive::ReadInt32()
{
    return static_cast<int32_t>(ReadUInt(4));
}

void CArchive::ReadInt32s(int32_t* values, int count)
{
    for (int i = 0; i < count; ++i)
        values[i] = ReadInt32();
}

uint32_t CArchive::ReadTimeSpan()
{
    return ReadUInt(4);
}

QString CArchive::ReadString()
{
    uint32_t length = ReadUInt(1);
    if (length == 0xFF) {
        length = ReadUInt(2);
        if (length == 0xFFFF)
            length = ReadUInt(4);
    }
    const char* data = Take(static_cast<qsizetype>(length));
    return FromAnsi(QByteArray(data, static_cast<qsizetype>(length)));
}
