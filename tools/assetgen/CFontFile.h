// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QStringList>

// Lettering from font files named by their paths, never from a family that
// the machine's font configuration resolves: every machine with the packages
// draws the same unhinted outlines with the same advances.
class CFontFile
{
public:
    // DejaVu Sans Bold (Debian package fonts-dejavu-core) and its condensed
    // cut (fonts-dejavu-extra).
    enum class EFace { SansBold, SansCondensedBold };

    // The font files that can't be read; the generator stops on any.
    static QStringList Missing();
    static QRawFont Font(EFace face, double pixelSize);
    // The outline of `text`, kerned, with the pen starting on the baseline at 0, 0.
    static QPainterPath Outline(const QRawFont& font, const QString& text);
    static double Advance(const QRawFont& font, const QString& text);

private:
    static QString Path(EFace face);
};
