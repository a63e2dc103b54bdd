// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QRgb>

class QByteArray;
class QString;

// The information colours before any skin file sets them.
constexpr QRgb kDefaultInfoFore = qRgb(0, 255, 0);
constexpr QRgb kDefaultInfoBack = qRgb(0, 0, 0);
// A colour file holds a few short lines; a larger one is not read.
constexpr long long kMaxSkinColorsSize = 64 << 10;

// The information colours of the skin in `skinFolder`: its "_colors.skn",
// or green on black when the skin has none.
void LoadSkinColors(const QString& skinFolder, QRgb& fore, QRgb& back);

// Reads a colour file: lines "INFOFC r g b" (foreground) and "INFOBC r g b"
// (background), each number decimal, 0x hexadecimal or 0 octal, of which the
// low 8 bits count. The last line of a keyword wins; a colour without a
// complete line keeps its value. Empty lines and lines starting with ";" are
// comments. False, with both colours untouched, when the file can't be read
// (missing, no regular file, larger than the cap).
bool ReadSkinColors(const QString& file, QRgb& fore, QRgb& back);
// The lines of a colour file's text, as ReadSkinColors applies them.
void ParseSkinColors(const QByteArray& text, QRgb& fore, QRgb& back);
