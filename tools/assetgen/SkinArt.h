// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "tools/assetgen/CBallEmblem.h"
#include "tools/assetgen/BallStage.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class IBallMaterial;

// Everything one skin paints. A skin may leave any picture out (a null
// image, no material for a colour); the game then falls back to the
// built-in one.
struct SkinArt
{
    using MaterialMaker = std::function<std::unique_ptr<IBallMaterial>(int colour)>;
    using EmblemMaker = std::function<std::optional<CBallEmblem>(int colour)>;

    static constexpr int BackgroundSize = 72;
    static constexpr int DialogWidth = 188;
    static constexpr int DialogHeight = 47;

    // The folder below "Skins"; empty for the built-in skin.
    QString FolderName;
    BallStage Stage;
    MaterialMaker Material;
    // The sign on each colour's balls; none when empty.
    EmblemMaker Emblem;
    QImage MainFrameBackground;
    QImage FreeTile;
    QImage DialogBackground;
    // The text of "_colors.skn"; empty when the skin has none.
    QString ColorsFile;
};
