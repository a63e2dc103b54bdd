#include "skins/CBallImages.h"

#include "skins/BallPicture.h"
#include "skins/SkinPicture.h"

#include <QSize>
#include <QString>

void CBallImages::Load(const QString& skinFolder, qreal ratio)
{
    const QSize ballSize(kBallImageSize, kBallImageSize);
    for (int colour = 0; colour < kBallColours; ++colour) {
        for (int index = 0; index < kBallImagesPerColour; ++index) {
            Images[colour][index] = MakeBallPicture(LoadSkinPicture(
                skinFolder, BallFileName(colour, index), BallBitmapId(colour, index), ratio, ballSize));
        }
    }
}

const QImage& CBallImages::Image(int colour, int index) const
{
    return Images.at(colour).at(index);
}
