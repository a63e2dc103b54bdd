// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "skins/BallImageIds.h"

#include <QString>

#include <array>

namespace {

// Rows are colours, columns the pictures in list order; the ids within a row
// are not ascending.
constexpr std::array<std::array<int, BallImage::Count>, kColorCount> kBitmapIds{{
    {133, 134, 135, 136, 137, 206, 173, 174, 175, 176, 177, 242},
    {141, 142, 140, 139, 138, 204, 168, 169, 170, 171, 172, 241},
    {146, 147, 145, 144, 143, 202, 158, 159, 160, 161, 162, 239},
    {151, 152, 150, 149, 148, 205, 178, 179, 180, 181, 182, 244},
    {157, 156, 155, 154, 153, 201, 163, 164, 165, 166, 167, 240},
    {185, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 245},
    {186, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 243},
}};

// In the row order of kBitmapIds, so that one colour number picks matching names and ids: 0 is Red
// in both.
constexpr std::array<const char*, kColorCount> kStems{"Red", "Green", "Blue", "Yellow", "Brown", "Violet", "Turqu"};

} // namespace

int BallBitmapId(int colour, int index)
{
    // at() throws std::out_of_range for a bad index, a negative one too, since it turns into a
    // huge unsigned value.
    return kBitmapIds.at(colour).at(index);
}

QString BallFileName(int colour, int index)
{
    const QString stem = QString::fromLatin1(kStems.at(colour));
    // Tested before the removal pictures, because the preview's index lies above theirs and would
    // pass that test as well.
    if (index == BallImage::Preview)
        return stem + QStringLiteral("_preview.bmp");
    // Removal pictures count from 1 again, so index FirstRemoval itself gives "_remove1".
    if (index >= BallImage::FirstRemoval)
        return stem + QStringLiteral("_remove%1.bmp").arg(index - BallImage::FirstRemoval + 1);
    // File names count from 1 and indexes from 0: index 0 of colour 1 is "Green1.bmp".
    return stem + QStringLiteral("%1.bmp").arg(index + 1);
}
