// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

// Raised by a loading archive that runs out of bytes.
class CArchiveException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The byte stream of saved games and the score table: little-endian 32-bit
// integers, time spans as unsigned 32-bit seconds and length-prefixed 8-bit
// texts in the user's code page. Nothing is aligned or padded.
class CArchive
{
public:
    // A storing archive appends to *target.
    explicit CArchive(QByteArray* target);
    // A loading archive reads source from its first byte.
    explicit CArchive(const QByteArray& source);

    bool IsStoring() const { return Target != nullptr; }
    bool IsLoading() const { return Target == nullptr; }

    void WriteInt32(int32_t value);
    void WriteInt32s(const int32_t* values, int count);
    void WriteTimeSpan(uint32_t seconds);
    // Picks the shortest of the three length-prefix forms.
    void WriteString(const QString& text);

    int32_t ReadInt32();
    void ReadInt32s(int32_t* values, int count);
    uint32_t ReadTimeSpan();
    // Accepts all three length-prefix forms.
    QString ReadString();

    qsizetype Position() const { return ReadPos; }
    bool AtEnd() const { return ReadPos >= Source.size(); }

private:
    void WriteUInt(uint32_t value, int bytes);
    uint32_t ReadUInt(int bytes);
    const char* Take(qsizetype count);

    QByteArray* Target = nullptr;
    QByteArray Source;
    qsizetype ReadPos = 0;
};
