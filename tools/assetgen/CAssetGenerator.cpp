// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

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

#include "resources/ResourceIds.h"

#include <QImage>

#include <future>

namespace {

// Every built-in picture is drawn at its own size and at twice that, for
// screens of double density.
constexpr int Scales[] = {1, 2};
constexpr int ApplicationIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Each button's normal picture, its pressed and hovered picture, its mask.
struct ButtonIds
{
    CButtonArt::EKind Kind;
    int Normal;
    int Lit;
    int Mask;
};

constexpr ButtonIds Buttons[] = {
    {CButtonArt::EKind::Ok, BitmapId::OkNormal, BitmapId::OkPushed, BitmapId::OkMask},
    {CButtonArt::EKind::Cancel, BitmapId::CancelNormal, BitmapId::CancelPushed, BitmapId::CancelMask},
    {CButtonArt::EKind::Help, BitmapId::HelpNormal, BitmapId::HelpPushed, BitmapId::HelpMask},
    {CButtonArt::EKind::File, BitmapId::BrowseNormal, BitmapId::BrowsePushed, BitmapId::BrowseMask},
};

// The formats and exact file sizes the game's sounds have.
struct SoundFile
{
    int Id;
    int Channels;
    int Bits;
    // Bytes of the whole file, header included; WriteSounds works out the number of frames from
    // it.
    int FileSize;
    std::vector<double> (*Make)(int frames);
};

// A plain PCM wave file has 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header
// before its samples.
constexpr int WaveHeaderSize = 44;

const SoundFile Sounds[] = {
    {SoundId::Move, 2, 16, 42728, &CSoundDesigner::RollingMove},
    {SoundId::Bounce, 1, 16, 4616, &CSoundDesigner::BounceTick},
    {SoundId::Remove, 1, 8, 37310, &CSoundDesigner::SparkleBurst},
};

} // namespace

CAssetGenerator::CAssetGenerator(const QString& resourcesFolder) : Writer(resourcesFolder) {}

bool CAssetGenerator::Run() const
{
    for (const int scale : Scales) {
        if (!WriteBuiltInSkin(scale) || !WritePictures(scale))
            return false;
    }
    // These stand outside the loop because WriteShippedSkin goes through the scales itself, while
    // icons have sizes of their own and sounds have no scale. The first failure skips the rest.
    return WriteShippedSkin(&CNeonSkin::Art) && WriteShippedSkin(&COakSkin::Art) && WriteShippedSkin(&CSymbolsSkin::Art)
           && WriteIcons() && WriteSounds();
}

bool CAssetGenerator::WriteBuiltInSkin(int scale) const
{
    const SkinArt skin = CClassicSkin::Art(scale);
    return ForEachBall(skin, scale,
                       [&](int colour, int image, const QImage& picture) {
                           return Writer.WriteBitmap(CBallCatalog::BitmapId(colour, image), picture, scale);
                       })
           && Writer.WriteBitmap(BitmapId::MainFrameBackground, skin.MainFrameBackground, scale)
           && Writer.WriteBitmap(BitmapId::FreeTile, skin.FreeTile, scale)
           && Writer.WriteBitmap(BitmapId::DialogBackground, skin.DialogBackground, scale);
}

bool CAssetGenerator::WriteShippedSkin(SkinMaker make) const
{
    const SkinArt skin = make(1);
    const QString name = skin.FolderName;
    // Cleared once, ahead of both scales: inside the loop the second clearing would come after the
    // pictures of scale 1 had been written.
    if (!Writer.ClearSkin(name))
        return false;
    for (const int scale : Scales) {
        if (!WriteSkinPictures(scale == 1 ? skin : make(scale), scale))
            return false;
    }
    // A skin without a colours text is complete as it is, so an empty one counts as success.
    return skin.ColorsFile.isEmpty() || Writer.WriteSkinText(name, QStringLiteral("_colors.skn"), skin.ColorsFile);
}

bool CAssetGenerator::WriteSkinPictures(const SkinArt& skin, int scale) const
{
    auto write = [&](const QString& file, const QImage& picture) {
        return Writer.WriteSkinBitmap(skin.FolderName, file, picture, scale);
    };
    // A null picture means that the skin does not bring this one: no file is written and the run
    // goes on. The built-in skin has no such exception.
    auto optional = [&](const QString& file, const QImage& picture) {
        return picture.isNull() || write(file, picture);
    };
    return ForEachBall(skin, scale,
                       [&](int colour, int image, const QImage& picture) {
                           return write(CBallCatalog::SkinFileName(colour, image), picture);
                       })
           && optional(QStringLiteral("MainFrameBackground.bmp"), skin.MainFrameBackground)
           && optional(QStringLiteral("FreeTile.bmp"), skin.FreeTile)
           && optional(QStringLiteral("DialogBackground.bmp"), skin.DialogBackground);
}

// Calls `sink` on the caller's thread only, colour by colour and image by image, so the sink needs
// no locking. Returns false once the sink has refused a picture, and hands it no more after that.
bool CAssetGenerator::ForEachBall(const SkinArt& skin, int scale, const BallSink& sink)
{
    // Each colour is drawn on a thread of its own from its own material; the
    // pictures are handed on in the same order whatever the threads do.
    std::vector<std::future<std::vector<QImage>>> colours;
    // The skin is shared by reference, so its Material and Emblem must bear calls from several
    // threads at once. It outlives the threads even if get() throws below, because a future from
    // std::async waits for its task when destroyed.
    for (int colour = 0; colour < CBallCatalog::ColourCount; ++colour)
        colours.push_back(std::async(std::launch::async, &CAssetGenerator::BallImages, std::cref(skin), colour, scale));
    bool written = true;
    for (int colour = 0; colour < CBallCatalog::ColourCount; ++colour) {
        // Every future is collected even after a failed write; `written` then only keeps the
        // pictures from the sink.
        const std::vector<QImage> images = colours[colour].get();
        for (std::size_t image = 0; image < images.size() && written; ++image)
            written = sink(colour, static_cast<int>(image), images[image]);
    }
    return written;
}

std::vector<QImage> CAssetGenerator::BallImages(const SkinArt& skin, int colour, int scale)
{
    const std::unique_ptr<IBallMaterial> material = skin.Material(colour);
    // A colour without a material has no pictures; ForEachBall passes over the empty list and does
    // not count it as a failure.
    if (!material)
        return {};
    const std::optional<CBallEmblem> emblem = skin.Emblem ? skin.Emblem(colour) : std::nullopt;
    // The animation gets a pointer into the local `emblem`, which is declared first and so is
    // destroyed after it.
    const CBallAnimation animation(*material, skin.Stage, emblem ? &*emblem : nullptr, scale);
    std::vector<QImage> images;
    for (int image = 0; image < CBallCatalog::ImageCount; ++image)
        images.push_back(animation.Image(image));
    return images;
}

bool CAssetGenerator::WritePictures(int scale) const
{
    return Writer.WriteBitmap(BitmapId::Title, CTitleArt::Title(scale), scale)
           && Writer.WriteBitmap(BitmapId::Splash, CTitleArt::Splash(scale), scale)
           && Writer.WriteBitmap(BitmapId::ToolBar, CToolbarArt::Strip(scale), scale) && WriteButtons(scale);
}

bool CAssetGenerator::WriteButtons(int scale) const
{
    for (const ButtonIds& b : Buttons) {
        if (!Writer.WriteBitmap(b.Normal, CButtonArt::Picture(b.Kind, false, scale), scale)
            || !Writer.WriteBitmap(b.Lit, CButtonArt::Picture(b.Kind, true, scale), scale)
            || !Writer.WriteBitmap(b.Mask, CButtonArt::Mask(b.Kind, scale), scale))
            return false;
    }
    return true;
}

bool CAssetGenerator::WriteIcons() const
{
    for (const int size : ApplicationIconSizes) {
        // All sizes go out under one id, so only the picture itself tells the writer which size it
        // is.
        if (!Writer.WriteIcon(IconId::Application, CIconArt::Application(size)))
            return false;
    }
    // The Russian flag's id is the base from which ForLanguage derives the id for each language.
    auto flag = [&](int language, CIconArt::EFlag country) {
        return Writer.WriteIcon(ForLanguage(IconId::FlagRussian, language), CIconArt::Flag(country));
    };
    return flag(Language::Russian, CIconArt::EFlag::Russia) && flag(Language::English, CIconArt::EFlag::UnitedKingdom)
           && flag(Language::German, CIconArt::EFlag::Germany);
}

bool CAssetGenerator::WriteSounds() const
{
    for (const SoundFile& sound : Sounds) {
        // A frame is one sample for each channel. The move sound has (42728 - 44) / (2 * 16 / 8) =
        // 10671 frames, the bounce 4572 / 2 = 2286. The division drops a remainder, so a FileSize
        // that is no whole number of frames would not be met.
        const int frames = (sound.FileSize - WaveHeaderSize) / (sound.Channels * sound.Bits / 8);
        const QByteArray wave =
            CWaveFile::Encode(sound.Make(frames), sound.Channels, sound.Bits, CSoundDesigner::SampleRate);
        if (!Writer.WriteWave(sound.Id, wave))
            return false;
    }
    return true;
}
