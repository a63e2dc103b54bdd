#include "CAssetGenerator.h"

#include "CBallAnimation.h"
#include "CBallCatalog.h"
#include "CClassicSkin.h"
#include "IBallMaterial.h"

#include <QImage>

namespace {

constexpr int MainFrameBackgroundId = 131;
constexpr int FreeTileId = 132;
constexpr int DialogBackgroundId = 200;

} // namespace

CAssetGenerator::CAssetGenerator(const QString& resourcesFolder) : Writer(resourcesFolder) {}

bool CAssetGenerator::Run() const
{
    return WriteBuiltInSkin() && WritePictures() && WriteIcons() && WriteSounds();
}

bool CAssetGenerator::WriteBuiltInSkin() const
{
    const CClassicSkin skin;
    return ForEachBall(skin, [&](int colour, int image, const QImage& picture) {
               return Writer.WriteBitmap(CBallCatalog::BitmapId(colour, image), picture);
           })
        && Writer.WriteBitmap(MainFrameBackgroundId, skin.MainFrameBackground())
        && Writer.WriteBitmap(FreeTileId, skin.FreeTile())
        && Writer.WriteBitmap(DialogBackgroundId, skin.DialogBackground());
}

bool CAssetGenerator::WriteShippedSkin(const ISkinArt& skin) const
{
    const QString name = skin.FolderName();
    auto optional = [&](const QString& file, const QImage& picture) {
        return picture.isNull() || Writer.WriteSkinBitmap(name, file, picture);
    };
    return Writer.ClearSkin(name)
        && ForEachBall(skin, [&](int colour, int image, const QImage& picture) {
               return Writer.WriteSkinBitmap(name, CBallCatalog::SkinFileName(colour, image), picture);
           })
        && optional(QStringLiteral("MainFrameBackground.bmp"), skin.MainFrameBackground())
        && optional(QStringLiteral("FreeTile.bmp"), skin.FreeTile())
        && optional(QStringLiteral("DialogBackground.bmp"), skin.DialogBackground())
        && (skin.ColorsFile().isEmpty() || Writer.WriteSkinText(name, QStringLiteral("_colors.skn"), skin.ColorsFile()));
}

bool CAssetGenerator::ForEachBall(const ISkinArt& skin, const CBallSink& sink)
{
    for (int colour = 0; colour < CBallCatalog::ColourCount; ++colour) {
        const std::unique_ptr<IBallMaterial> material = skin.Material(colour);
        if (!material)
            continue;
        const CBallAnimation animation(*material, skin.Stage());
        for (int image = 0; image < CBallCatalog::ImageCount; ++image) {
            if (!sink(colour, image, animation.Image(image)))
                return false;
        }
    }
    return true;
}

bool CAssetGenerator::WritePictures() const
{
    return true;
}

bool CAssetGenerator::WriteIcons() const
{
    return true;
}

bool CAssetGenerator::WriteSounds() const
{
    return true;
}
