// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/FontFile.h"

#include <QList>
#include <QPointF>
#include <QtEndian>

#include <cmath>
#include <cstdlib>

namespace {

// Loads fonts from fixed file paths and turns text into outlines and measurements. A font that
// cannot be loaded comes back invalid, and Missing reports the paths of such files, so it can be
// asked before drawing. A new face must be added to this list as well as to Path, or Missing will
// not check it.
constexpr FontFile::EFace Faces[] = {FontFile::EFace::SansBold, FontFile::EFace::SansCondensedBold};

// Shared by Outline and Advance, so a measured width matches the drawn text.
constexpr QRawFont::LayoutFlags Layout = QRawFont::KernedAdvances | QRawFont::UseDesignMetrics;

// The signed 16-bit value at `offset` of the hhea table, in pixels.
double HheaPixels(const QRawFont& font, int offset)
{
    const QByteArray hhea = font.fontTable("hhea");
    // A missing or short table counts as 0.
    if (hhea.size() < offset + 2 || font.unitsPerEm() <= 0)
        return 0;
    const int units = std::abs(qFromBigEndian<qint16>(hhea.constData() + offset));
    // Rounds to the nearest 1/64 pixel: 1901 units of 2048 at 13 pixels give 772 / 64 = 12.0625.
    return std::floor(units * font.pixelSize() * 64 / font.unitsPerEm() + 0.5) / 64;
}

} // namespace

QStringList FontFile::Missing()
{
    QStringList missing;
    for (const EFace face : Faces) {
        if (!Font(face, 12).isValid())
            missing << Path(face);
    }
    return missing;
}

QRawFont FontFile::Font(EFace face, double pixelSize)
{
    return QRawFont(Path(face), pixelSize, QFont::PreferNoHinting);
}

QPainterPath FontFile::Outline(const QRawFont& font, const QString& text)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, Layout);
    QPainterPath outline;
    QPointF pen(0, 0);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // Each glyph's path starts at its own origin, so it is shifted to the pen before the pen
        // moves on.
        outline.addPath(font.pathForGlyph(glyphs.at(i)).translated(pen));
        pen += advances.at(i);
    }
    return outline;
}

double FontFile::Advance(const QRawFont& font, const QString& text)
{
    double width = 0;
    for (const QPointF& advance : font.advancesForGlyphIndexes(font.glyphIndexesForString(text), Layout))
        width += advance.x();
    return width;
}

QString FontFile::Path(EFace face)
{
    const QString folder = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    switch (face) {
    case EFace::SansBold: return folder + QStringLiteral("DejaVuSans-Bold.ttf");
    case EFace::SansCondensedBold: return folder + QStringLiteral("DejaVuSansCondensed-Bold.ttf");
    }
    return {};
}

double FontFile::Ascent(const QRawFont& font)
{
    return HheaPixels(font, 4);
}

double FontFile::Descent(const QRawFont& font)
{
    // The table usually stores the descender as a negative number; HheaPixels drops the sign, so
    // callers get a distance below the baseline.
    return HheaPixels(font, 6);
}
