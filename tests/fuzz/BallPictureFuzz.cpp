// A skin picture as the loader decodes it, then keyed and sized as a ball.
#include "skins/BallImageIds.h"
#include "skins/BallPicture.h"
#include "tests/fuzz/FuzzTarget.h"

#include <QImage>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QImage ball = MakeBallPicture(QImage::fromData(FuzzBytes(data, size)));
    if (!ball.isNull() && (ball.width() != kBallImageSize || ball.height() != kBallImageSize))
        std::abort();
    return 0;
}
