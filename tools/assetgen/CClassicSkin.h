#pragma once

#include "ISkinArt.h"

// The built-in look: glossy balls in light grey hollows on a dark blue felt.
class CClassicSkin : public ISkinArt
{
public:
    QString FolderName() const override;
    std::unique_ptr<IBallMaterial> Material(int colour) const override;
    CBallStage Stage() const override;
    QImage MainFrameBackground() const override;
    QImage FreeTile() const override;
    QImage DialogBackground() const override;
    QString ColorsFile() const override;
};
