#include "tools/assetgen/CToolbarArt.h"

#include <QImage>

#include <array>

namespace {

constexpr int ButtonWidth = 16;
constexpr int ButtonHeight = 15;

using CPixelArt = std::array<const char*, ButtonHeight>;

// '.' is the button face; the other letters pick colours of the palette.
QRgb PaletteColor(char key)
{
    switch (key) {
    case 'k': return qRgb(0, 0, 0);
    case 'm': return qRgb(128, 0, 0);
    case 'G': return qRgb(0, 128, 0);
    case 'o': return qRgb(128, 128, 0);
    case 'n': return qRgb(0, 0, 128);
    case 'p': return qRgb(128, 0, 128);
    case 't': return qRgb(0, 128, 128);
    case 'g': return qRgb(128, 128, 128);
    case 'r': return qRgb(255, 0, 0);
    case 'L': return qRgb(0, 255, 0);
    case 'y': return qRgb(255, 255, 0);
    case 'b': return qRgb(0, 0, 255);
    case 'c': return qRgb(0, 255, 255);
    case 'w': return qRgb(255, 255, 255);
    default: return qRgb(192, 192, 192);
    }
}

constexpr CPixelArt BlankPage{
    "................",
    "...kkkkkkkk.....",
    "...kwwwwwwkk....",
    "...kwwwwwwkwk...",
    "...kwwwwwwkwwk..",
    "...kwwwwwwkkkkk.",
    "...kwwwwwwwwwgk.",
    "...kwwwwwwwwwgk.",
    "...kwwwwwwwwwgk.",
    "...kwwwwwwwwwgk.",
    "...kwwwwwwwwwgk.",
    "...kwwwwwwwwwgk.",
    "...kwgggggggggk.",
    "...kkkkkkkkkkkk.",
    "................",
};

constexpr CPixelArt OpenFolder{
    "................",
    "..........kkk...",
    ".........k...k.k",
    ".kkkk.........kk",
    "kyyyyk.......kkk",
    "kyoooykkkkkkkk..",
    "kooooooooooook..",
    "koookkkkkkkkkkkk",
    "koookwyyyyyyyyyk",
    "kookwyyyyyyyyyk.",
    "kokyyyyyyyyyyk..",
    "kkyyyyyyyyyyk...",
    "kkkkkkkkkkkk....",
    "................",
    "................",
};

constexpr CPixelArt Diskette{
    "................",
    ".kkkkkkkkkkkkk..",
    ".kngwwwwwwgngnk.",
    ".kngwwwwnnwgnnk.",
    ".kngwwwwnnwgnnk.",
    ".kngwwwwnnwgnnk.",
    ".knnggggggggnnk.",
    ".knnnnnnnnnnnnk.",
    ".knwwwwwwwwwwnk.",
    ".knwggggggggwnk.",
    ".knwwwwwwwwwwnk.",
    ".knwggggggggwnk.",
    ".knwwwwwwwwwwnk.",
    ".kkkkkkkkkkkkkk.",
    "................",
};

constexpr CPixelArt BackArrow{
    "................",
    "................",
    "....n...........",
    "...nbn..........",
    "..nbcnnnnnnn....",
    ".nbcccccccccnn..",
    "nbbbbbbbbbbbbbn.",
    ".nbbbbnnnnnnbbbn",
    "..nbbn......nbbn",
    "...nbn.......nbn",
    "....n........nbn",
    "............nbbn",
    "..........nnbbn.",
    "..........nbbn..",
    "..........nnn...",
};

constexpr CPixelArt Loudspeaker{
    "................",
    ".......kk.......",
    "......kgk....k..",
    ".....kwgk.k...k.",
    ".kkkkwwgk..k..k.",
    ".kwwkwwgk...k..k",
    ".kwgkwwgk...k..k",
    ".kwgkwwgk...k..k",
    ".kwgkwwgk...k..k",
    ".kggkwwgk...k..k",
    ".kkkkwwgk..k..k.",
    ".....kwgk.k...k.",
    "......kgk....k..",
    ".......kk.......",
    "................",
};

constexpr CPixelArt QuestionMark{
    "................",
    ".....nnnnnn.....",
    "....nbbcbbbn....",
    "...nbbnnnnbbn...",
    "...nbbn..nbbn...",
    "....nn...nbbn...",
    ".........nbbn...",
    ".......nnbbn....",
    "......nbbbn.....",
    "......nbbn......",
    ".......nn.......",
    "......nnnn......",
    "......nbbn......",
    "......nnnn......",
    "................",
};

constexpr std::array<const CPixelArt*, 6> Buttons{
    &BlankPage, &OpenFolder, &Diskette, &BackArrow, &Loudspeaker, &QuestionMark};

} // namespace

QImage CToolbarArt::Strip()
{
    QImage strip(ButtonWidth * static_cast<int>(Buttons.size()), ButtonHeight, QImage::Format_RGB888);
    for (std::size_t b = 0; b < Buttons.size(); ++b)
        for (int y = 0; y < ButtonHeight; ++y)
            for (int x = 0; x < ButtonWidth; ++x)
                strip.setPixel(static_cast<int>(b) * ButtonWidth + x, y, PaletteColor((*Buttons[b])[y][x]));
    return strip;
}
