#pragma once

#include <QColor>
#include <QString>

// The seven ball colours, the twelve images of each colour, their built-in
// bitmap ids and the file names a skin folder gives them.
class CBallCatalog
{
public:
    static constexpr int ColourCount = 7;
    static constexpr int ImageCount = 12;

    static constexpr int RestImage = 0;
    static constexpr int FirstBounceImage = 1;
    static constexpr int LastBounceImage = 5;
    static constexpr int FirstRemovalImage = 6;
    static constexpr int LastRemovalImage = 10;
    static constexpr int PreviewImage = 11;

    static constexpr int ImageSize = 50;
    // Pixels of exactly this colour let the free cell show through.
    static constexpr QRgb TransparentKey = 0xFFCEC7CE;

    static int BitmapId(int colour, int image);
    // "Red", "Green", .. "Turqu"
    static QString Stem(int colour);
    // "Red1.bmp" .. "Red6.bmp", "Red_remove1.bmp" .. "Red_remove5.bmp", "Red_preview.bmp"
    static QString SkinFileName(int colour, int image);
};
