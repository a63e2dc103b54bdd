// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "tools/assetgen/CResourceWriter.h"

#include <functional>
#include <vector>

struct SkinArt;
class QImage;

// Makes every built-in picture, icon and sound and the shipped skins, and
// writes them into a resources folder.
//
// The same sources give the same bytes on every Debian 12 amd64 machine and
// from every build type (a test regenerates and compares with the committed
// files). The rules that keep it so:
// - Lettering comes from font files named by path (FontFile) as unhinted
//   outlines that QPainter fills, never from a family the machine resolves
//   nor from the font library's own glyph rendering.
// - Elementary functions (exp, log, pow, sin, cos) come from StrictMath,
//   never from the C library, which picks its implementation per processor.
// - Arithmetic is IEEE double with no fused multiply-add (-ffp-contract=off
//   on this library); no fast-math.
// - Straight alpha is computed by ExactAlpha, never by Qt, whose conversion
//   uses the processor's approximate reciprocal. Qt paints only into
//   premultiplied or opaque pictures, where its arithmetic is exact integer
//   arithmetic on every processor; turns are given to it as matrices from
//   StrictMath.
// - Every picture is filled before it is painted; nothing reads the clock,
//   the locale, the environment or a random source.
// - The balls of each colour are drawn on a thread of their own, from inputs
//   of their own, and written in one fixed order: the number of threads or
//   processors never shows in the output.
class CAssetGenerator
{
public:
    explicit CAssetGenerator(const QString& resourcesFolder);

    // False as soon as one file can't be written.
    bool Run() const;

private:
    using BallSink = std::function<bool(int colour, int image, const QImage& picture)>;

    // The built-in pictures drawn at `scale` times their size.
    bool WriteBuiltInSkin(int scale) const;
    bool WritePictures(int scale) const;
    bool WriteButtons(int scale) const;
    using SkinMaker = SkinArt (*)(int scale);

    // A shipped skin's folder: each picture `Name.bmp` at the game's own
    // size and `Name@2x.bmp` drawn afresh at twice that.
    bool WriteShippedSkin(SkinMaker make) const;
    bool WriteSkinPictures(const SkinArt& skin, int scale) const;
    static bool ForEachBall(const SkinArt& skin, int scale, const BallSink& sink);
    // The twelve pictures of one colour; none when the skin leaves it out.
    static std::vector<QImage> BallImages(const SkinArt& skin, int colour, int scale);
    bool WriteIcons() const;
    bool WriteSounds() const;

    CResourceWriter Writer;
};
