// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QDir>
#include <QString>

class QByteArray;
class QImage;

// Writes generated files into the resources folder in the layout the build
// picks up: bitmap/<id>.png (bitmap/<id>@2x.png for a picture drawn at twice
// the size), wave/<id>.wav, icon/<id>-<size>.png and Skins/<skin>/<file>
// (Skins/<skin>/<Name>@2x.bmp beside <Name>.bmp).
// Every write reports failure by returning false.
class CResourceWriter
{
public:
    explicit CResourceWriter(const QString& resourcesFolder);

    // A 24-bit picture without alpha, drawn at `scale` times its size.
    bool WriteBitmap(int id, const QImage& image, int scale = 1) const;
    // A picture with alpha, one size of a multi-size icon.
    bool WriteIcon(int id, const QImage& image) const;
    bool WriteWave(int id, const QByteArray& wave) const;
    // Empties (or creates) the folder of one shipped skin.
    bool ClearSkin(const QString& skin) const;
    // A 24-bit BMP file of a skin, drawn at `scale` times its size.
    bool WriteSkinBitmap(const QString& skin, const QString& fileName, const QImage& image, int scale = 1) const;
    bool WriteSkinText(const QString& skin, const QString& fileName, const QString& text) const;

private:
    bool WriteFile(const QString& path, const QByteArray& data) const;
    QString SkinPath(const QString& skin, const QString& fileName) const;
    // "Red1.bmp" at scale 2 is "Red1@2x.bmp".
    static QString DensityName(const QString& fileName, int scale);

    QDir Root;
};
