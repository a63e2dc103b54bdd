// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/ImageResources.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Picture 7 comes in both sizes, picture 8 only plain, picture 9 only doubled.
class PictureFolder
{
public:
    // The two sizes tell the files apart: the plain picture is 50 pixels wide and the doubled one
    // 100, so the width of a loaded picture shows which file it came from.
    PictureFolder()
    {
        Save(QStringLiteral("7.png"), 50);
        Save(QStringLiteral("7@2x.png"), 100);
        Save(QStringLiteral("8.png"), 50);
        Save(QStringLiteral("9@2x.png"), 100);
    }

    QString Path() const { return Folder.path(); }

private:
    void Save(const QString& name, int size)
    {
        QImage picture(size, size, QImage::Format_RGB32);
        picture.fill(qRgb(size, 0, 0));
        picture.save(QDir(Folder.path()).filePath(name));
    }

    // Removes the folder with its pictures when the object goes, so a PictureFolder has to outlive
    // the loads made from its path.
    QTemporaryDir Folder;
};

} // namespace

TEST(ImageResourcesTest, SharpScreensTakeTheDoubledPictureWhenThereIsOne)
{
    struct Row
    {
        std::string name;
        int id;
        double screenRatio;
        int pixels; // 0: no picture
        double pictureRatio;
    };
    const std::vector<Row> rows = {
        {"plain screen, both sizes", 7, 1.0, 50, 1.0},  {"sharp screen, both sizes", 7, 2.0, 100, 2.0},
        {"a ratio between", 7, 1.5, 100, 2.0},          {"sharp screen, plain only", 8, 2.0, 50, 1.0},
        {"plain screen, doubled only", 9, 1.0, 0, 1.0}, {"missing", 10, 2.0, 0, 1.0},
    };
    const PictureFolder folder;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage picture = LoadBitmapFrom(folder.Path(), row.id, row.screenRatio);
        EXPECT_EQ(picture.width(), row.pixels);
        // A null QImage has width 0, so the width check above already covers a missing picture;
        // its size in points would not be 50 by 50.
        if (row.pixels == 0)
            continue;
        EXPECT_EQ(picture.devicePixelRatio(), row.pictureRatio);
        // 100 pixels at ratio 2 and 50 pixels at ratio 1 both come to 50 points.
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(50, 50));
    }
}
