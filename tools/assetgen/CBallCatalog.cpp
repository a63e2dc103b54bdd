#include "CBallCatalog.h"

#include <array>

namespace {

// Rows are colours, columns the images in list order; the ids of a row are
// not ascending, they are what the program looks up.
constexpr std::array<std::array<int, CBallCatalog::ImageCount>, CBallCatalog::ColourCount> BitmapIds{{
    {133, 134, 135, 136, 137, 206, 173, 174, 175, 176, 177, 242},
    {141, 142, 140, 139, 138, 204, 168, 169, 170, 171, 172, 241},
    {146, 147, 145, 144, 143, 202, 158, 159, 160, 161, 162, 239},
    {151, 152, 150, 149, 148, 205, 178, 179, 180, 181, 182, 244},
    {157, 156, 155, 154, 153, 201, 163, 164, 165, 166, 167, 240},
    {185, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 245},
    {186, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 243},
}};

constexpr std::array<const char*, CBallCatalog::ColourCount> Stems{
    "Red", "Green", "Blue", "Yellow", "Brown", "Violet", "Turqu"};

} // namespace

int CBallCatalog::BitmapId(int colour, int image)
{
    return BitmapIds.at(colour).at(image);
}

QString CBallCatalog::Stem(int colour)
{
    return QString::fromLatin1(Stems.at(colour));
}

QString CBallCatalog::SkinFileName(int colour, int image)
{
    if (image == PreviewImage)
        return Stem(colour) + QStringLiteral("_preview.bmp");
    if (image >= FirstRemovalImage)
        return Stem(colour) + QStringLiteral("_remove%1.bmp").arg(image - FirstRemovalImage + 1);
    return Stem(colour) + QStringLiteral("%1.bmp").arg(image + 1);
}
