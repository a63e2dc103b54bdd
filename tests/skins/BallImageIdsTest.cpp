// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "skins/BallImageIds.h"

#include <QString>
#include <gtest/gtest.h>

#include <set>

namespace {

// Checks how a colour and a picture index are turned into a bitmap id and a BMP file name. A table
// of samples pins exact results, because the ids do not run in step with the indices: red jumps
// from 133 at index 0 to 206 at index 5 and back to 173 at index 6. A sweep over the whole grid of
// colours and indices then looks for ids or names used twice.
struct BallImageCase
{
    const char* name;
    int colour;
    int index;
    int id;
    const char* file;
};

TEST(BallImageIdsTest, NamesAndIdsOfSampleImages)
{
    const std::vector<BallImageCase> cases = {
        {"red at rest", 0, 0, 133, "Red1.bmp"},
        {"last red bounce", 0, 5, 206, "Red6.bmp"},
        {"first red removal", 0, 6, 173, "Red_remove1.bmp"},
        {"last red removal", 0, 10, 177, "Red_remove5.bmp"},
        {"red preview", 0, 11, 242, "Red_preview.bmp"},
        {"green bounce out of order", 1, 2, 140, "Green3.bmp"},
        {"blue at rest", 2, 0, 146, "Blue1.bmp"},
        {"yellow removal", 3, 8, 180, "Yellow_remove3.bmp"},
        {"brown bounce", 4, 4, 153, "Brown5.bmp"},
        {"violet second picture", 5, 1, 207, "Violet2.bmp"},
        {"the last picture of all", 6, 11, 243, "Turqu_preview.bmp"},
    };
    for (const BallImageCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BallBitmapId(row.colour, row.index), row.id);
        EXPECT_EQ(BallFileName(row.colour, row.index), QString::fromLatin1(row.file));
    }
}

TEST(BallImageIdsTest, EveryPictureHasItsOwnIdAndFile)
{
    std::set<int> ids;
    std::set<QString> files;
    for (int colour = 0; colour < kColorCount; ++colour) {
        for (int index = 0; index < BallImage::Count; ++index) {
            ids.insert(BallBitmapId(colour, index));
            files.insert(BallFileName(colour, index));
        }
    }
    // A set drops duplicates, so 84 entries, 7 colours times 12 indices, mean that nothing
    // occurred twice.
    EXPECT_EQ(ids.size(), 84u);
    EXPECT_EQ(files.size(), 84u);
}

} // namespace
