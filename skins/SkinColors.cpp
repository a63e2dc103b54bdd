// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "skins/SkinColors.h"

#include "framework/BoundedRead.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The file is read in pieces of at most this many characters, each piece a
// line of its own, as a fixed line buffer reads it.
constexpr qsizetype kPieceLength = 254;

// Empty lines and ";" comments need no rule of their own: neither has a
// keyword for its first token.
void ApplyLine(const QByteArray& line, QRgb& fore, QRgb& back)
{
    char keyword[kPieceLength + 1] = {};
    int red = 0;
    int green = 0;
    int blue = 0;
    // sscanf's own "%i" gives the decimal, octal and hexadecimal forms and
    // the signs exactly as a skin author expects them.
    if (std::sscanf(line.constData(), "%254s %i %i %i", keyword, &red, &green, &blue) != 4)
        return;
    const QRgb colour = qRgb(red & 0xFF, green & 0xFF, blue & 0xFF);
    if (std::strcmp(keyword, "INFOFC") == 0)
        fore = colour;
    else if (std::strcmp(keyword, "INFOBC") == 0)
        back = colour;
}

} // namespace

bool ReadSkinColors(const QString& file, QRgb& fore, QRgb& back)
{
    const std::optional<QByteArray> text = ReadWholeFile(file, kMaxSkinColorsSize);
    if (!text)
        return false;
    ParseSkinColors(*text, fore, back);
    return true;
}

void ParseSkinColors(const QByteArray& text, QRgb& fore, QRgb& back)
{
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype lineEnd = text.indexOf('\n', pos);
        if (lineEnd < 0)
            lineEnd = text.size();
        const qsizetype length = std::min(lineEnd - pos, kPieceLength);
        ApplyLine(text.mid(pos, length), fore, back);
        pos += length;
        if (pos == lineEnd)
            ++pos;
    }
}

void LoadSkinColors(const QString& skinFolder, QRgb& fore, QRgb& back)
{
    if (!ReadSkinColors(QDir(skinFolder).filePath(QStringLiteral("_colors.skn")), fore, back)) {
        fore = kDefaultInfoFore;
        back = kDefaultInfoBack;
    }
}
