#pragma once

#include <QImage>
#include <QString>

// The pictures of one skin as the game would see them: each one from the
// skin folder when that file loads, otherwise the built-in picture of the
// same role. An empty folder gives the built-in skin.
class CSkinPictures
{
public:
    explicit CSkinPictures(const QString& folder);

    QImage Ball(int colour, int image) const;
    QImage MainFrameBackground() const;
    QImage FreeTile() const;
    QImage DialogBackground() const;
    // How many pictures came from the skin folder itself.
    int OwnPictureCount() const;

private:
    QImage Load(const QString& fileName, int builtInId) const;
    bool HasOwn(const QString& fileName) const;

    QString Folder;
};
