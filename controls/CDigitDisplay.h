// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QRgb>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

// A short text of digits drawn as seven-segment cells: the lit segments over
// a dim eight in every cell but a colon, so blanks read as dark eights. The
// segment sizes follow the height at the first paint and never change again.
// Paints without erasing and builds its picture off-screen, so a display
// that changes every second never flickers. Mouse input passes through to
// the widget underneath.
class CDigitDisplay : public QWidget
{
public:
    // Segment selections: bits a..g, all seven, the point and the colon.
    static constexpr int kSegmentsAll = 999;
    static constexpr int kPoint = 256;
    static constexpr int kColon = 257;

    explicit CDigitDisplay(QWidget* parent = nullptr);

    void SetText(const QString& text);
    void SetColors(QRgb lit, QRgb background);
    // The level bar's base colour; the bar itself is never drawn.
    void SetBarColor(QRgb color);
    // A shown bar takes the bottom edge from the height the segments follow.
    void ShowLevelBar(bool show);

    const QString& Text() const { return TheText; }
    QRgb LitColor() const { return Lit; }
    QRgb UnlitColor() const;
    QRgb BackgroundColor() const { return Background; }
    QRgb BarColor() const { return Bar; }

    bool GeometryValid() const { return SizesValid; }
    int SegmentThickness() const { return Thickness; }
    int SegmentLength() const { return Length; }
    // The cell origin x0 of every character of the text.
    std::vector<int> CellOrigins() const;

    struct SegmentSizes
    {
        int Thickness;
        int Length;
    };
    // The sizes for a client area `height` pixels high.
    static SegmentSizes SizesForHeight(int height, bool levelBarShown, int levelBarHeight);
    // The segments that `character` lights; 0 for one it has no pattern for.
    static int CharacterCode(QChar character);
    static std::vector<int> CellOrigins(const QString& text, int thickness, int length);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawCode(QPainter& painter, int code, int x0, QRgb color) const;
    void DrawSegment(QPainter& painter, QPoint from, QPoint to) const;

    static constexpr int kLevelBarHeight = 10;

    bool SizesValid = false;
    QString TheText = QStringLiteral("0");
    int Length = 0;
    int Thickness = 0;
    QRgb Background = qRgb(0, 0, 0);
    QRgb Lit = qRgb(100, 255, 100);
    QRgb Bar = qRgb(0, 0, 0);
    bool LevelBarShown = true;
};
