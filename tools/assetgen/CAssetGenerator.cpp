#include "tools/assetgen/CAssetGenerator.h"

#include "tools/assetgen/CBallAnimation.h"
#include "tools/assetgen/CBallCatalog.h"
#include "tools/assetgen/CButtonArt.h"
#include "tools/assetgen/CClassicSkin.h"
#include "tools/assetgen/CIconArt.h"
#include "tools/assetgen/CNeonSkin.h"
#include "tools/assetgen/COakSkin.h"
#include "tools/assetgen/CSoundDesigner.h"
#include "tools/assetgen/CSymbolsSkin.h"
#include "tools/assetgen/CTitleArt.h"
#include "tools/assetgen/CToolbarArt.h"
#include "tools/assetgen/CWaveFile.h"
#include "tools/assetgen/IBallMaterial.h"

#include <QImage>

namespace {

constexpr int MainFrameBackgroundId = 131;
constexpr int FreeTileId = 132;
constexpr int DialogBackgroundId = 200;
constexpr int TitleId = 183;
constexpr int SplashId = 247;
constexpr int ToolbarId = 128;
constexpr int ApplicationIconId = 128;
constexpr int ApplicationIconSizes[] = {16, 22, 32, 48, 64, 128, 256};
constexpr int RussianFlagId = 256;
constexpr int BritishFlagId = 257;
constexpr int GermanFlagId = 258;

// Each button's normal picture, its pressed and hovered picture, its mask.
struct CButtonIds
{
    CButtonArt::EKind Kind;
    int Normal;
    int Lit;
    int Mask;
};

constexpr CButtonIds Buttons[] = {
    {CButtonArt::EKind::Ok, 192, 191, 194},
    {CButtonArt::EKind::Cancel, 189, 188, 190},
    {CButtonArt::EKind::Help, 196, 195, 197},
    {CButtonArt::EKind::File, 237, 238, 236},
};

// The formats and exact file sizes the game's sounds have.
struct CSoundFile
{
    int Id;
    int Channels;
    int Bits;
    int FileSize;
    std::vector<double> (*Make)(int frames);
};

constexpr int WaveHeaderSize = 44;

const CSoundFile Sounds[] = {
    {208, 2, 16, 42728, &CSoundDesigner::RollingMove},
    {210, 1, 16, 4616, &CSoundDesigner::BounceTick},
    {213, 1, 8, 37310, &CSoundDesigner::SparkleBurst},
};

} // namespace

CAssetGenerator::CAssetGenerator(const QString& resourcesFolder) : Writer(resourcesFolder) {}

bool CAssetGenerator::Run() const
{
    return WriteBuiltInSkin() && WriteShippedSkin(CNeonSkin::Art()) && WriteShippedSkin(COakSkin::Art())
        && WriteShippedSkin(CSymbolsSkin::Art()) && WritePictures()
        && WriteIcons() && WriteSounds();
}

bool CAssetGenerator::WriteBuiltInSkin() const
{
    const CSkinArt skin = CClassicSkin::Art();
    return ForEachBall(skin, [&](int colour, int image, const QImage& picture) {
               return Writer.WriteBitmap(CBallCatalog::BitmapId(colour, image), picture);
           })
        && Writer.WriteBitmap(MainFrameBackgroundId, skin.MainFrameBackground)
        && Writer.WriteBitmap(FreeTileId, skin.FreeTile)
        && Writer.WriteBitmap(DialogBackgroundId, skin.DialogBackground);
}

bool CAssetGenerator::WriteShippedSkin(const CSkinArt& skin) const
{
    const QString name = skin.FolderName;
    auto optional = [&](const QString& file, const QImage& picture) {
        return picture.isNull() || Writer.WriteSkinBitmap(name, file, picture);
    };
    return Writer.ClearSkin(name)
        && ForEachBall(skin, [&](int colour, int image, const QImage& picture) {
               return Writer.WriteSkinBitmap(name, CBallCatalog::SkinFileName(colour, image), picture);
           })
        && optional(QStringLiteral("MainFrameBackground.bmp"), skin.MainFrameBackground)
        && optional(QStringLiteral("FreeTile.bmp"), skin.FreeTile)
        && optional(QStringLiteral("DialogBackground.bmp"), skin.DialogBackground)
        && (skin.ColorsFile.isEmpty() || Writer.WriteSkinText(name, QStringLiteral("_colors.skn"), skin.ColorsFile));
}

bool CAssetGenerator::ForEachBall(const CSkinArt& skin, const CBallSink& sink)
{
    for (int colour = 0; colour < CBallCatalog::ColourCount; ++colour) {
        const std::unique_ptr<IBallMaterial> material = skin.Material(colour);
        if (!material)
            continue;
        const std::optional<CBallEmblem> emblem = skin.Emblem ? skin.Emblem(colour) : std::nullopt;
        const CBallAnimation animation(*material, skin.Stage, emblem ? &*emblem : nullptr);
        for (int image = 0; image < CBallCatalog::ImageCount; ++image) {
            if (!sink(colour, image, animation.Image(image)))
                return false;
        }
    }
    return true;
}

bool CAssetGenerator::WritePictures() const
{
    return Writer.WriteBitmap(TitleId, CTitleArt::Title()) && Writer.WriteBitmap(SplashId, CTitleArt::Splash())
        && Writer.WriteBitmap(ToolbarId, CToolbarArt::Strip()) && WriteButtons();
}

bool CAssetGenerator::WriteButtons() const
{
    for (const CButtonIds& b : Buttons) {
        if (!Writer.WriteBitmap(b.Normal, CButtonArt::Picture(b.Kind, false))
            || !Writer.WriteBitmap(b.Lit, CButtonArt::Picture(b.Kind, true))
            || !Writer.WriteBitmap(b.Mask, CButtonArt::Mask(b.Kind)))
            return false;
    }
    return true;
}

bool CAssetGenerator::WriteIcons() const
{
    for (const int size : ApplicationIconSizes) {
        if (!Writer.WriteIcon(ApplicationIconId, CIconArt::Application(size)))
            return false;
    }
    return Writer.WriteIcon(RussianFlagId, CIconArt::Flag(CIconArt::EFlag::Russia))
        && Writer.WriteIcon(BritishFlagId, CIconArt::Flag(CIconArt::EFlag::UnitedKingdom))
        && Writer.WriteIcon(GermanFlagId, CIconArt::Flag(CIconArt::EFlag::Germany));
}

bool CAssetGenerator::WriteSounds() const
{
    for (const CSoundFile& sound : Sounds) {
        const int frames = (sound.FileSize - WaveHeaderSize) / (sound.Channels * sound.Bits / 8);
        const QByteArray wave = CWaveFile::Encode(sound.Make(frames), sound.Channels, sound.Bits, CSoundDesigner::SampleRate);
        if (!Writer.WriteWave(sound.Id, wave))
            return false;
    }
    return true;
}
