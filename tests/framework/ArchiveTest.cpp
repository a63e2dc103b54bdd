// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CArchive.h"
#include "framework/CodePage.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Pins the archive's byte format by comparing stored bytes with literal ones, then reads them
// back. An archive built on a pointer to a byte array writes into that array, and one built on the
// array itself loads from it. Bytes builds the expected data from integers, so values above 127
// need no cast in the tables. The string tests first choose a single-byte code page, since the
// length prefix counts encoded bytes. The last test covers input that ends early, which must throw
// instead of returning a partial value.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(static_cast<char>(value));
    return bytes;
}

TEST(ArchiveTest, NumbersAreLittleEndian)
{
    struct Case
    {
        int32_t value;
        QByteArray bytes;
    };
    // The lowest byte comes first, so 0x12345678 is stored as 78 56 34 12. Negative numbers are
    // two's complement: -2 is FE FF FF FF.
    const std::vector<Case> cases = {
        {0, Bytes({0, 0, 0, 0})},
        {1, Bytes({1, 0, 0, 0})},
        {0x12345678, Bytes({0x78, 0x56, 0x34, 0x12})},
        {-2, Bytes({0xFE, 0xFF, 0xFF, 0xFF})},
        {INT32_MIN, Bytes({0, 0, 0, 0x80})},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.value);
        QByteArray stored;
        CArchive(&stored).WriteInt32(row.value);
        EXPECT_EQ(stored, row.bytes);
        CArchive loading(stored);
        EXPECT_EQ(loading.ReadInt32(), row.value);
        // Reaching the end shows that the read consumed exactly the four bytes written.
        EXPECT_TRUE(loading.AtEnd());
    }
}

TEST(ArchiveTest, TimeSpansAreUnsigned32BitSeconds)
{
    // The last two values do not fit a signed 32-bit number, so a signed step in between that
    // changed them would show.
    for (const uint32_t seconds : {0u, 307u, 0x80000000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seconds);
        QByteArray stored;
        CArchive(&stored).WriteTimeSpan(seconds);
        ASSERT_EQ(stored.size(), 4);
        // Index 3 holds the highest byte: 0x80000000 gives 0x80, and 307 gives 0. The cast keeps a
        // signed char from turning 0x80 into -128.
        EXPECT_EQ(static_cast<uint8_t>(stored[3]), seconds >> 24);
        EXPECT_EQ(CArchive(stored).ReadTimeSpan(), seconds);
    }
}

TEST(ArchiveTest, ArraysOfNumbersKeepTheirOrder)
{
    const int32_t values[] = {9, 10, -1, 12};
    QByteArray stored;
    CArchive(&stored).WriteInt32s(values, 4);
    // The four numbers take 16 bytes, with no count in front; the reader has to be told how many
    // to expect.
    EXPECT_EQ(stored, Bytes({9, 0, 0, 0, 10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 12, 0, 0, 0}));
    int32_t loaded[4] = {};
    CArchive(stored).ReadInt32s(loaded, 4);
    EXPECT_EQ(std::vector<int32_t>(loaded, loaded + 4), std::vector<int32_t>(values, values + 4));
}

TEST(ArchiveTest, TheWriterPicksTheShortestLengthPrefix)
{
    SetAnsiCodePage("WINDOWS-1252");
    struct Case
    {
        int length;
        QByteArray prefix;
    };
    // Lengths up to 254 take one byte. From 255 to 65533 an FF marker and a 16-bit length follow,
    // and from 65534 on FF FF FF and a 32-bit length. 65534 is FFFE in hex and already needs the
    // long form. 70000 is 0x11170, stored as 70 11 01 00.
    const std::vector<Case> cases = {
        {0, Bytes({0})},
        {24, Bytes({24})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {65533, Bytes({0xFF, 0xFD, 0xFF})},
        {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.length);
        const QString text(row.length, QLatin1Char('z'));
        QByteArray stored;
        CArchive(&stored).WriteString(text);
        // In this code page a 'z' is one byte, so the text adds exactly row.length bytes to the
        // prefix.
        EXPECT_EQ(stored.size(), row.prefix.size() + row.length);
        EXPECT_EQ(stored.left(row.prefix.size()), row.prefix);
        CArchive loading(stored);
        EXPECT_EQ(loading.ReadString(), text);
        EXPECT_TRUE(loading.AtEnd());
    }
}

TEST(ArchiveTest, TheReaderAcceptsEveryPrefixForm)
{
    SetAnsiCodePage("WINDOWS-1252");
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    // The longer forms are valid even for three characters, although the writer would pick one
    // byte for them.
    const std::vector<Case> cases = {
        {"1-byte form", Bytes({3, 'a', 'b', 'c'})},
        {"16-bit form", Bytes({0xFF, 3, 0, 'a', 'b', 'c'})},
        {"32-bit form", Bytes({0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 'a', 'b', 'c'})},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The number placed after the text exposes a reader that takes too few or too many bytes.
        CArchive loading(row.bytes + Bytes({7, 0, 0, 0}));
        EXPECT_EQ(loading.ReadString(), QStringLiteral("abc"));
        EXPECT_EQ(loading.ReadInt32(), 7) << "the reader stops right after the text";
    }
}

TEST(ArchiveTest, ReadingPastTheEndThrows)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        std::function<void(CArchive&)> read;
    };
    const std::vector<Case> cases = {
        {"a number from nothing", {}, [](CArchive& a) { a.ReadInt32(); }},
        {"a number from three bytes", Bytes({1, 2, 3}), [](CArchive& a) { a.ReadInt32(); }},
        {"a time span from two bytes", Bytes({1, 2}), [](CArchive& a) { a.ReadTimeSpan(); }},
        {"the second of two numbers", Bytes({1, 0, 0, 0, 2}),
         [](CArchive& a) {
             int32_t values[2];
             // The first number uses four of the five bytes, so the second finds just one and must
             // throw.
             a.ReadInt32s(values, 2);
         }},
        {"a text without its prefix", {}, [](CArchive& a) { a.ReadString(); }},
        {"a text shorter than its prefix", Bytes({5, 'a', 'b'}), [](CArchive& a) { a.ReadString(); }},
        {"a cut 16-bit prefix", Bytes({0xFF, 3}), [](CArchive& a) { a.ReadString(); }},
        {"a cut 32-bit prefix", Bytes({0xFF, 0xFF, 0xFF, 3, 0}), [](CArchive& a) { a.ReadString(); }},
        {"a 32-bit length beyond the file", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}),
         [](CArchive& a) { a.ReadString(); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        CArchive loading(row.bytes);
        try {
            row.read(loading);
            // Reached when the read returns normally. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& error) {
            EXPECT_STREQ(error.what(), "the file ends early");
        }
    }
}

} // namespace
