#pragma once

#include "tools/assetgen/CResourceWriter.h"

#include <functional>

class CSkinArt;
class QImage;

// Makes every built-in picture, icon and sound and the shipped skins, and
// writes them into a resources folder.
class CAssetGenerator
{
public:
    explicit CAssetGenerator(const QString& resourcesFolder);

    // False as soon as one file can't be written.
    bool Run() const;

private:
    using CBallSink = std::function<bool(int colour, int image, const QImage& picture)>;

    // The built-in pictures drawn at `scale` times their size.
    bool WriteBuiltInSkin(int scale) const;
    bool WritePictures(int scale) const;
    bool WriteButtons(int scale) const;
    // A shipped skin's folder holds pictures of the game's own size only.
    bool WriteShippedSkin(const CSkinArt& skin) const;
    static bool ForEachBall(const CSkinArt& skin, int scale, const CBallSink& sink);
    bool WriteIcons() const;
    bool WriteSounds() const;

    CResourceWriter Writer;
};
