// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QImage>
#include <QString>

#include <vector>

class CSkinPictures;
class QPainter;

// One picture showing every skin: per skin the seven colours with their
// twelve images each, drawn on the skin's free cell as the board draws them,
// and the three backgrounds; then the same again from the pictures drawn at
// twice the size, shown at twice the size.
class CContactSheet
{
public:
    // The built-in skin first, then every folder of `skinsFolder` by name.
    static QImage Render(const QString& skinsFolder);

private:
    struct Section
    {
        QString Title;
        QString Folder;
        int Scale;
    };

    static std::vector<Section> Sections(const QString& skinsFolder);
    static int SectionHeight();
    static int SheetHeight(const std::vector<Section>& sections);
    static void PaintSection(QPainter& painter, int top, const Section& section);
    static void PaintBalls(QPainter& painter, int left, int top, const CSkinPictures& skin);
    static void PaintBackgrounds(QPainter& painter, int left, int top, const CSkinPictures& skin);
    static void PaintTiled(QPainter& painter, const QRect& area, const QImage& tile);
    // A ball picture laid on the free cell with its key colour cut out.
    static QImage OnTile(const QImage& ball, const QImage& tile);
};
