#pragma once

class QString;

// The seven ball colours and the twelve pictures of each: 0 at rest, 1..5
// bounce, 6..10 removal, 11 preview.
constexpr int kBallColours = 7;
constexpr int kBallImagesPerColour = 12;
constexpr int kBallImageSize = 50;

// The built-in bitmap id of a ball picture; 0 <= colour < 7, 0 <= index < 12.
int BallBitmapId(int colour, int index);
// The name the picture has in a skin folder: "Red1.bmp" .. "Red6.bmp",
// "Red_remove1.bmp" .. "Red_remove5.bmp", "Red_preview.bmp", and so on for
// the stems Green, Blue, Yellow, Brown, Violet, Turqu.
QString BallFileName(int colour, int index);
