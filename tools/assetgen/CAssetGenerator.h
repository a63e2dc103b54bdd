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

    bool WriteBuiltInSkin() const;
    bool WriteShippedSkin(const CSkinArt& skin) const;
    static bool ForEachBall(const CSkinArt& skin, const CBallSink& sink);
    bool WritePictures() const;
    bool WriteButtons() const;
    bool WriteIcons() const;
    bool WriteSounds() const;

    CResourceWriter Writer;
};
