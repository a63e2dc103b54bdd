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

} // namespace
