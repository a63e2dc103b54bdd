#pragma once

#include "CBallStage.h"

#include <QImage>
#include <QString>

#include <memory>

class IBallMaterial;

// Everything one skin paints. A skin may leave any picture out (a null
// image, no material); the game then falls back to the built-in one.
class ISkinArt
{
public:
    virtual ~ISkinArt() = default;

    // The folder below "Skins"; empty for the built-in skin.
    virtual QString FolderName() const = 0;
    virtual std::unique_ptr<IBallMaterial> Material(int colour) const = 0;
    virtual CBallStage Stage() const = 0;
    virtual QImage MainFrameBackground() const = 0;
    virtual QImage FreeTile() const = 0;
    virtual QImage DialogBackground() const = 0;
    // The text of "_colors.skn"; empty when the skin has none.
    virtual QString ColorsFile() const = 0;
};
