// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QStringList>

// Lettering from font files named by their paths, never from a family that
// the machine's font configuration resolves: every machine with the packages
// draws the same unhinted outlines with the same advances.
namespace FontFile {

// DejaVu Sans Bold (Debian package fonts-dejavu-core) and its condensed
// cut (fonts-dejavu-extra).
enum class EFace { SansBold, SansCondensedBold };

// The font files that can't be read; the generator stops on any.
QStringList Missing();
QRawFont Font(EFace face, double pixelSize);
// The outline of `text`, kerned, with the pen starting on the baseline at 0, 0.
QPainterPath Outline(const QRawFont& font, const QString& text);
double Advance(const QRawFont& font, const QString& text);
// The ascent and the descent (positive) of the font's own hhea table in
// pixels, rounded to the nearest 64th as FreeType scales them. QRawFont's
// own values round up or down depending on FreeType's version.
double Ascent(const QRawFont& font);
double Descent(const QRawFont& font);
// The file of `face`.
QString Path(EFace face);

} // namespace FontFile
