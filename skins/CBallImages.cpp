#include "skins/CBallImages.h"

#include "skins/BallPicture.h"
#include "skins/SkinFolder.h"

#include <QString>

void CBallImages::Load(const QString& skinFolder)
{
    for (int colour = 0; colour < kBallColours; ++colour) {
        for (int index = 0; index < kBallImagesPerColour; ++index) {
            Images[colour][index] = MakeBallPicture(LoadSkinPicture(
                skinFolder, BallFileName(colour, index), BallBitmapId(colour, index)));
        }
    }
}

const QImage& CBallImages::Image(int colour, int index) const
{
    return Images.at(colour).at(index);
}
