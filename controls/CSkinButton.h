// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QColor>
#include <QImage>
#include <QPushButton>
#include <QRegion>

#include <cstdint>

// The picture button of the dialogs: it paints itself from its pictures (idle,
// pushed, hovered, disabled) and takes the shape of its mask, white being
// transparent. The picture follows the pointer: hovered on the first move over
// the button, pushed while the left button is held over it.
class CSkinButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CSkinButton(QWidget* parent = nullptr);

    // Bitmap ids (0 = none, low 16 bits used); a disabled id of 0 takes the
    // normal picture. Draw mode: 0 natural size, 1 stretched, 2 tiled
    // (clamped to 0..2). Focus inset: the focus rectangle's distance from the
    // edges, 0 (also for a negative inset) for none. A mask gives the shape;
    // at draw mode 0 the button then takes the mask's size.
    void SetBitmaps(unsigned normalId, unsigned pushedId, unsigned hoverId, unsigned disabledId, unsigned maskId,
                    int16_t drawMode, int16_t drawEdge, int16_t focusInset);

    // The rows of the mask from the first non-white pixel to the last-but-one
    // column.
    static QRegion ShapeFromMask(const QImage& mask);

    bool IsHovering() const { return Hovering; }
    bool IsHeld() const { return Held; }
    int16_t DrawMode() const { return Mode; }
    int16_t FocusInset() const { return Inset; }
    const QImage& DisabledImage() const { return DisabledPicture; }
    const QRegion& Shape() const { return WindowShape; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void ReleaseImages();
    // `picture` drawn in the current draw mode; the face colour without one.
    void DrawPicture(QPainter& painter, const QImage& picture) const;
    void DrawCaption(QPainter& painter, const QRect& clip) const;

    bool Hovering = false;
    bool Held = false;
    // The focus came from the keyboard or the program, or stayed after a
    // press let go off the button; a press of the pointer, which shows where
    // it acts anyway, hides it.
    bool FocusShown = false;
    QImage NormalPicture;
    QImage PushedPicture;
    QImage DisabledPicture;
    QImage MaskPicture;
    QImage HoverPicture;
    int16_t Inset = 0;
    QColor TextColor;
    QRegion WindowShape;
    bool DrawEdge = false;
    int16_t Mode = 1;
};
