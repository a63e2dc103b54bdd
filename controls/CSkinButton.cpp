// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "controls/CSkinButton.h"

#include "framework/DialogLayout.h"
#include "framework/ImageResources.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr QRgb kMaskTransparent = qRgb(255, 255, 255);

// Only the low 16 bits of a bitmap id count.
unsigned ResourceId(unsigned id)
{
    return id & 0xFFFFu;
}

QImage LoadButtonPicture(unsigned id)
{
    return id == 0 ? QImage() : LoadBitmap(static_cast<int>(id)).convertToFormat(QImage::Format_RGB32);
}

bool IsTransparent(const QImage& mask, int x, int y)
{
    return (mask.pixel(x, y) & 0xFFFFFFu) == (kMaskTransparent & 0xFFFFFFu);
}

// The picture where the mask is not white, nothing where it is or where
// the picture ends: the surface under the button shows through there.
QImage ApplyMask(const QImage& picture, const QImage& mask)
{
    QImage result(picture.size(), QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(picture.devicePixelRatio());
    result.fill(Qt::transparent);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!mask.valid(x, y) || !IsTransparent(mask, x, y))
                result.setPixel(x, y, picture.pixel(x, y) | 0xFF000000u);
    return result;
}

// `picture` at `size` points, keeping its pixels per point.
QImage Stretched(const QImage& picture, const QSize& size)
{
    const qreal ratio = picture.devicePixelRatio();
    QImage stretched = picture.scaled((QSizeF(size) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    stretched.setDevicePixelRatio(ratio);
    return stretched;
}

// One mask pixel per point, as the window's shape counts them; a mask drawn
// at twice the size is read at every second pixel.
QImage MaskInPoints(const QImage& mask)
{
    if (mask.devicePixelRatio() == 1.0)
        return mask;
    return mask.scaled(mask.deviceIndependentSize().toSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

enum class EEdge { Raised, Sunken };

// Two one-pixel rings, the outer and the inner, each lit on one pair of
// sides and shaded on the other.
void DrawEdge(QPainter& painter, QRect rect, EEdge edge, const QPalette& palette)
{
    const bool raised = edge == EEdge::Raised;
    const QColor rings[2][2] = {
        {raised ? palette.midlight().color() : palette.dark().color(),
         raised ? palette.shadow().color() : palette.light().color()},
        {raised ? palette.light().color() : palette.shadow().color(),
         raised ? palette.dark().color() : palette.midlight().color()},
    };
    for (const auto& ring : rings) {
        painter.setPen(ring[0]);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(ring[1]);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
}

// Every other pixel of the rectangle's outline in the text colour.
void DrawFocusRect(QPainter& painter, const QRect& rect, const QColor& color)
{
    const auto dot = [&painter, &color](int x, int y) { painter.fillRect(x, y, 1, 1, color); };
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        dot(x, rect.top());
        dot(x, rect.bottom());
    }
    for (int y = rect.top(); y <= rect.bottom(); y += 2) {
        dot(rect.left(), y);
        dot(rect.right(), y);
    }
}

} // namespace

CSkinButton::CSkinButton(QWidget* parent) : QPushButton(parent), TextColor(palette().color(QPalette::ButtonText))
{
    // Hover starts with the first move over the button, no button held.
    setMouseTracking(true);
}

void CSkinButton::ReleaseImages()
{
    NormalPicture = PushedPicture = DisabledPicture = MaskPicture = HoverPicture = QImage();
}

void CSkinButton::SetBitmaps(unsigned normalId, unsigned pushedId, unsigned hoverId, unsigned disabledId,
                             unsigned maskId, int16_t drawMode, int16_t drawEdge, int16_t focusInset)
{
    ReleaseImages();
    NormalPicture = LoadButtonPicture(ResourceId(normalId));
    PushedPicture = LoadButtonPicture(ResourceId(pushedId));
    HoverPicture = LoadButtonPicture(ResourceId(hoverId));
    DisabledPicture = LoadButtonPicture(ResourceId(ResourceId(disabledId) != 0 ? disabledId : normalId));
    Mode = std::clamp<int16_t>(drawMode, 0, 2);
    DrawEdge = drawEdge != 0;
    Inset = std::max<int16_t>(focusInset, 0);
    if (ResourceId(maskId) == 0)
        return;
    MaskPicture = LoadButtonPicture(ResourceId(maskId));
    const QRegion shape = ShapeFromMask(MaskInPoints(MaskPicture));
    if (!shape.isEmpty()) {
        WindowShape = shape;
        setMask(WindowShape);
        update();
    }
    if (Mode == 0 && !MaskPicture.isNull())
        resize(MaskPicture.deviceIndependentSize().toSize());
}

QRegion CSkinButton::ShapeFromMask(const QImage& mask)
{
    QRegion shape;
    for (int y = 0; y < mask.height(); ++y) {
        int x = 0;
        while (x < mask.width() && IsTransparent(mask, x, y))
            ++x;
        if (x < mask.width() - 1)
            shape += QRect(x, y, mask.width() - 1 - x, 1);
    }
    return shape;
}

void CSkinButton::DrawPicture(QPainter& painter, const QImage& picture) const
{
    if (picture.isNull()) {
        painter.fillRect(rect(), palette().button());
        return;
    }
    switch (Mode) {
    case 0: painter.drawImage(0, 0, MaskPicture.isNull() ? picture : ApplyMask(picture, MaskPicture)); break;
    case 1: {
        const QImage stretched = Stretched(picture, size());
        painter.drawImage(0, 0,
                          MaskPicture.isNull() ? stretched : ApplyMask(stretched, Stretched(MaskPicture, size())));
        break;
    }
    default: painter.drawTiledPixmap(rect(), QPixmap::fromImage(picture)); break;
    }
}

void CSkinButton::DrawCaption(QPainter& painter, const QRect& clip) const
{
    const QString caption = text();
    if (caption.isEmpty())
        return;
    const QFont font = DialogFont();
    const QFontMetrics metrics(font);
    const int x = (width() - static_cast<int>(caption.size()) * metrics.averageCharWidth()) / 2;
    const int y = (height() - metrics.height()) / 2;
    painter.save();
    painter.setFont(font);
    painter.setClipRect(clip);
    if (!isEnabled()) {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(x + 1, y + 1 + metrics.ascent(), caption);
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    } else {
        painter.setPen(TextColor);
    }
    painter.drawText(x, y + metrics.ascent(), caption);
    painter.restore();
}

void CSkinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect area = rect();
    // A shaped button would show its rectangular edge and focus rectangle
    // only as a stray line where the shape cuts them; it shows the focus by
    // its hover picture instead.
    const bool shaped = !WindowShape.isEmpty();
    const bool edged = DrawEdge && !shaped;
    if (!isEnabled()) {
        DrawPicture(painter, DisabledPicture);
        if (edged)
            ::DrawEdge(painter, area, EEdge::Raised, palette());
        DrawCaption(painter, area);
        return;
    }
    if (isDown()) {
        DrawPicture(painter, PushedPicture);
        if (edged)
            ::DrawEdge(painter, area, EEdge::Sunken, palette());
    } else {
        // A hover picture is shown only over a normal one.
        const bool lit = (Hovering || (shaped && FocusShown)) && !NormalPicture.isNull() && !HoverPicture.isNull();
        DrawPicture(painter, lit ? HoverPicture : NormalPicture);
        if (edged)
            ::DrawEdge(painter, area, EEdge::Raised, palette());
    }
    if (hasFocus() && Inset > 0 && !shaped) {
        area.adjust(Inset, Inset, -Inset, -Inset);
        DrawFocusRect(painter, area, palette().color(QPalette::WindowText));
    }
    DrawCaption(painter, area);
}

void CSkinButton::mouseMoveEvent(QMouseEvent* event)
{
    // While held the button keeps the pointer: pushed over it, idle off it.
    if (Held && (event->buttons() & Qt::LeftButton)) {
        const bool inside = hitButton(event->position().toPoint());
        if (inside != isDown()) {
            setDown(inside);
            update();
        }
    } else if (!Hovering) {
        Hovering = true;
        update();
    }
    QPushButton::mouseMoveEvent(event);
}

void CSkinButton::leaveEvent(QEvent* event)
{
    Hovering = false;
    update();
    QPushButton::leaveEvent(event);
}

void CSkinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        Hovering = false;
        Held = true;
        FocusShown = false;
    }
    QPushButton::mousePressEvent(event);
}

void CSkinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        Held = false;
        // Let go off the button, nothing was clicked and the keys still act
        // on it: it shows that it has the focus again.
        if (hasFocus() && !hitButton(event->position().toPoint())) {
            FocusShown = true;
            update();
        }
    }
    QPushButton::mouseReleaseEvent(event);
}

// A quick second click is a new press, so it clicks again.
void CSkinButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void CSkinButton::focusInEvent(QFocusEvent* event)
{
    FocusShown = event->reason() != Qt::MouseFocusReason;
    QPushButton::focusInEvent(event);
}

void CSkinButton::focusOutEvent(QFocusEvent* event)
{
    FocusShown = false;
    if (Held) {
        if (mouseGrabber() == this)
            releaseMouse();
        Held = false;
    }
    QPushButton::focusOutEvent(event);
}

bool CSkinButton::hitButton(const QPoint& pos) const
{
    return WindowShape.isEmpty() ? rect().contains(pos) : WindowShape.contains(pos);
}
