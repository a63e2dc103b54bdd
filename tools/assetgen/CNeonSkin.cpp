#include "CNeonSkin.h"

#include "CBallCatalog.h"
#include "CLinearRgb.h"
#include "CNeonMaterial.h"
#include "CPeriodicNoise.h"
#include "CTexture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QColor CellBlack(10, 12, 24);
const CLinearRgb CellLine = CLinearRgb::FromSrgb(0, 190, 255);

// The strength 0..1 of a grid line `spacing` pixels apart, `width` wide.
double GridLine(int x, int y, int spacing, double width)
{
    const int dx = std::min(x % spacing, spacing - x % spacing);
    const int dy = std::min(y % spacing, spacing - y % spacing);
    return std::exp(-std::min(dx, dy) / width);
}

QColor Glowing(const QColor& base, const CLinearRgb& light, double amount)
{
    return (CLinearRgb::FromColor(base) + light * amount).ToColor();
}

} // namespace

QString CNeonSkin::FolderName() const
{
    return QStringLiteral("Neon");
}

std::unique_ptr<IBallMaterial> CNeonSkin::Material(int colour) const
{
    // Brown has no neon tube, so amber stands in for it.
    static constexpr std::array<QRgb, CBallCatalog::ColourCount> Tubes{
        qRgb(255, 36, 72), qRgb(60, 255, 90), qRgb(60, 110, 255), qRgb(255, 236, 40),
        qRgb(255, 128, 16), qRgb(204, 70, 255), qRgb(0, 244, 232)};
    return std::make_unique<CNeonMaterial>(CLinearRgb::FromColor(QColor(Tubes.at(colour))));
}

CBallStage CNeonSkin::Stage() const
{
    return {CellBlack, QColor(0, 0, 0), 0.0};
}

QImage CNeonSkin::MainFrameBackground() const
{
    constexpr int Size = 72;
    const CPeriodicNoise noise(Size, Size, 1310);
    const QColor night(9, 6, 20);
    const CLinearRgb magenta = CLinearRgb::FromSrgb(255, 0, 200);
    return CTexture::Paint(Size, Size, [&](int x, int y) {
        const QColor base = CTexture::Scaled(night, 1.0 + 0.5 * (noise.Fractal(x, y, 3, 3, 3) - 0.5));
        const double lines = 0.025 * GridLine(x, y, 12, 0.45) + 0.09 * GridLine(x, y, 36, 0.7);
        return Glowing(base, magenta, lines);
    });
}

QImage CNeonSkin::FreeTile() const
{
    const int size = CBallCatalog::ImageSize;
    return CTexture::Paint(size, size, [&](int x, int y) {
        const int edge = std::min({x, y, size - 1 - x, size - 1 - y});
        const double line = edge == 1 ? 0.35 : 0.12 * std::exp(-std::abs(edge - 1) / 1.2);
        return Glowing(CellBlack, CellLine, line);
    });
}

QImage CNeonSkin::DialogBackground() const
{
    constexpr int Width = 188;
    constexpr int Height = 47;
    const CPeriodicNoise noise(Width, Height, 2000);
    const QColor frost(224, 228, 246);
    return CTexture::Paint(Width, Height, [&](int x, int y) {
        const double lines = GridLine(x, y, 47, 0.6) + 0.4 * GridLine(x % 47, y, 47, 0.5);
        return CTexture::Scaled(frost, 1.0 + 0.06 * (noise.Fractal(x, y, 4, 1, 3) - 0.5) - 0.08 * lines);
    });
}

QString CNeonSkin::ColorsFile() const
{
    return QStringLiteral("; Neon: cyan digits on the night of the grid\n"
                          "INFOFC 0 240 255\n"
                          "INFOBC 9 6 20\n");
}
