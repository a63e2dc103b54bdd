// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/FontFile.h"

#include <QRectF>
#include <gtest/gtest.h>

#include <vector>

namespace {

using EFace = FontFile::EFace;

// At 2048 pixels to the em the outlines come in DejaVu's own font units
// (fonts-dejavu-core and fonts-dejavu-extra 2.37), y growing downwards from
// the baseline.
TEST(FontFileTest, OutlinesAndAdvancesAreTheFontFilesOwn)
{
    ASSERT_EQ(FontFile::Missing(), QStringList());
    struct Row
    {
        const char* name;
        EFace face;
        const char* text;
        QRectF bounds;
        int elements;
        double advance;
    };
    const std::vector<Row> rows = {
        {"a bold I: one rectangle", EFace::SansBold, "I", QRectF(188, -1493, 385, 1493), 5, 762},
        {"a condensed I", EFace::SansCondensedBold, "I", QRectF(169, -1493, 347, 1493), 5, 685},
        {"a bold o, round", EFace::SansBold, "o", QRectF(88, -1147, 1231, 1176), 50, 1407},
        {"AV kerned closer than A and V", EFace::SansBold, "AV", QRectF(10, -1493, 3011, 1493), 21, 3031},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QRawFont font = FontFile::Font(row.face, 2048);
        const QString text = QString::fromUtf8(row.text);
        const QPainterPath outline = FontFile::Outline(font, text);
        EXPECT_EQ(outline.boundingRect(), row.bounds);
        EXPECT_EQ(outline.elementCount(), row.elements);
        EXPECT_EQ(FontFile::Advance(font, text), row.advance);
    }
    const QRawFont bold = FontFile::Font(EFace::SansBold, 2048);
    EXPECT_LT(FontFile::Advance(bold, QStringLiteral("AV")),
              FontFile::Advance(bold, QStringLiteral("A")) + FontFile::Advance(bold, QStringLiteral("V")));
}

TEST(FontFileTest, TheIStartsAtItsLeftSideBearingOnTheBaseline)
{
    const QPainterPath outline = FontFile::Outline(FontFile::Font(EFace::SansBold, 2048), QStringLiteral("I"));
    ASSERT_EQ(outline.elementCount(), 5);
    const std::vector<QPointF> corners = {{188, -1493}, {573, -1493}, {573, 0}, {188, 0}, {188, -1493}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(QPointF(outline.elementAt(i)), corners[static_cast<size_t>(i)]) << i;
}

// DejaVu's hhea table gives 1901 and 483 font units above and below the
// baseline; in pixels they round to the nearest 64th, whichever way the
// machine's FreeType rounds its own metrics.
TEST(FontFileTest, AscentAndDescentAreTheFontFilesOwnRoundedToA64th)
{
    struct Row
    {
        const char* name;
        EFace face;
        double pixels;
        double ascent;
        double descent;
    };
    const std::vector<Row> rows = {
        {"in font units", EFace::SansBold, 2048, 1901, 483},
        {"ascent 712.875 64ths up, descent 181.125 down", EFace::SansCondensedBold, 12, 713 / 64.0, 181 / 64.0},
        {"descent 150.94 64ths up", EFace::SansCondensedBold, 10, 594 / 64.0, 151 / 64.0},
        {"ascent 831.69 64ths up", EFace::SansBold, 14, 832 / 64.0, 211 / 64.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QRawFont font = FontFile::Font(row.face, row.pixels);
        EXPECT_EQ(FontFile::Ascent(font), row.ascent);
        EXPECT_EQ(FontFile::Descent(font), row.descent);
    }
}

} // namespace
