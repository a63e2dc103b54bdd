#pragma once

#include "ISkinArt.h"

// "Neon": flat glowing balls in dark cells on a faintly lit grid.
class CNeonSkin : public ISkinArt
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
