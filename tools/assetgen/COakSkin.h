#pragma once

#include "ISkinArt.h"

// "Oak": a wooden board with turned, stained red and blue balls. It leaves
// the other balls to the built-in pictures and has no colour file.
class COakSkin : public ISkinArt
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
