// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QImage>
#include <QString>

// The pictures of one skin as the game would see them: each one from the
// skin folder when that file loads, otherwise the built-in picture of the
// same role. An empty folder gives the built-in skin. At scale 2 the
// pictures drawn at twice the size ("Name@2x.bmp", "<id>@2x.png"), with that
// device pixel ratio, so that they paint at their size in points.
class CSkinPictures
{
public:
    explicit CSkinPictures(const QString& folder, int scale = 1);

    QImage Ball(int colour, int image) const;
    QImage MainFrameBackground() const;
    QImage FreeTile() const;
    QImage DialogBackground() const;
    // How many pictures came from the skin folder itself.
    int OwnPictureCount() const;

private:
    QImage Load(const QString& fileName, int builtInId) const;
    bool HasOwn(const QString& fileName) const;

    // The file of this scale for the one of the game's own size.
    QString ScaledName(const QString& fileName) const;

    QString Folder;
    int Scale;
};
