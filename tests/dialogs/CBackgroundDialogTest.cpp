// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CBackgroundDialog.h"

#include "framework/DialogLayout.h"
#include "resources/ResourceIds.h"

#include <QBrush>
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Four colours in a 2 × 2 pattern: any misplaced tile shows.
QBrush Pattern()
{
    QImage tile(2, 2, QImage::Format_RGB32);
    tile.setPixel(0, 0, qRgb(200, 0, 0));
    tile.setPixel(1, 0, qRgb(0, 200, 0));
    tile.setPixel(0, 1, qRgb(0, 0, 200));
    tile.setPixel(1, 1, qRgb(200, 200, 0));
    return QBrush(tile);
}

QRgb PatternAt(const QBrush& brush, const QPoint& point)
{
    // The tile repeats every two pixels from the dialog's top left corner, so the parity of each
    // coordinate picks the colour: (5, 3) gives tile pixel (1, 1). Points must not be negative,
    // since % keeps the sign.
    return brush.textureImage().pixel(point.x() % 2, point.y() % 2);
}

QImage Shown(QWidget& dialog)
{
    // RGB32 makes each pixel opaque, so it compares equal to qRgb() values.
    return dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(CBackgroundDialogTest, LabelsShowThePatternAndEditBoxesKeepTheirColours)
{
    const QBrush brush = Pattern();
    CBackgroundDialog dialog(DialogId::PlayerName, &brush);
    const QImage shown = Shown(dialog);
    const QWidget* label = GetDlgItem(dialog, ControlId::PlayerNamePrompt);
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(dialog, ControlId::PlayerNameEdit));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(edit, nullptr);
    // The two points beside each other at the label's centre need different colours, so a label
    // filled with one flat colour fails. They have to lie clear of the prompt's letters.
    for (const QPoint& point : {QPoint(0, 0), QPoint(5, 3), label->geometry().center(),
                                label->geometry().center() + QPoint(1, 0), label->geometry().bottomRight()}) {
        EXPECT_EQ(shown.pixel(point), PatternAt(brush, point)) << point.x() << "," << point.y();
    }
    // Three quarters of the way across the box, away from its frame and from its left end.
    const QPoint inEdit = edit->geometry().center() + QPoint(edit->width() / 4, 0);
    EXPECT_EQ(shown.pixel(inEdit), edit->palette().color(QPalette::Base).rgb());
}

TEST(CBackgroundDialogTest, WithoutABrushThePlainDialog)
{
    const QBrush empty;
    // There are two ways to have no brush: a null pointer, and a default QBrush, whose style is
    // Qt::NoBrush. The cast gives both list entries one type.
    for (const QBrush* brush : {static_cast<const QBrush*>(nullptr), &empty}) {
        CBackgroundDialog dialog(DialogId::PlayerName, brush);
        const QImage shown = Shown(dialog);
        const QRgb window = dialog.palette().color(QPalette::Window).rgb();
        EXPECT_EQ(shown.pixel(0, 0), window);
        EXPECT_EQ(shown.pixel(GetDlgItem(dialog, ControlId::PlayerNamePrompt)->geometry().center()), window);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zuvaltrin")) << "still laid out from its template";
    }
}

} // namespace
