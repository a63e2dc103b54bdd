// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/DialogLayout.h"

#include "framework/DialogTemplate.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The base units of 8-point "MS Sans Serif" on a 96 dpi screen.
const QSize kSansSerif8(6, 13);

TEST(DialogLayoutTest, DialogUnitsBecomePixelsEdgeByEdge)
{
    struct Case
    {
        const char* name;
        QRect units;
        QRect pixels;
    };
    // A horizontal edge is x * 6 / 4 and a vertical one y * 13 / 8, each rounded, and the size is
    // the difference of the rounded edges. In the list row the top is 7 * 13 / 8 = 11.375, so 11,
    // and the bottom 158 * 13 / 8 = 256.75, so 257, which gives a height of 246. Rounding the
    // height of 151 units by itself would give 245.
    const std::vector<Case> cases = {
        {"one unit is a quarter and an eighth of the base", {0, 0, 4, 8}, {0, 0, 6, 13}},
        {"halves round up", {1, 1, 1, 4}, {2, 2, 1, 6}},
        {"the best players' list", {7, 7, 322, 151}, {11, 11, 483, 246}},
        {"a picture button's slot", {331, 191, 50, 14}, {497, 310, 75, 23}},
        {"the player-name dialog", {0, 0, 186, 79}, {0, 0, 279, 128}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MapDialogRect(row.units, kSansSerif8), row.pixels);
    }
}

TEST(DialogLayoutTest, ControlsSideBySideInUnitsMeetInPixels)
{
    // With 7 and 15 most edges fall between pixels. At x = 0 the shared edge is 3 * 7 / 4 = 5.25,
    // so the left rectangle must end where the right one starts, at 5.
    const QSize odd(7, 15);
    for (int x = 0; x < 40; ++x) {
        const QRect left = MapDialogRect(QRect(x, x, 3, 3), odd);
        const QRect right = MapDialogRect(QRect(x + 3, x + 3, 5, 5), odd);
        // QRect::right() and bottom() name the last pixel inside the rectangle, hence the added 1.
        EXPECT_EQ(left.right() + 1, right.left()) << "x " << x;
        EXPECT_EQ(left.bottom() + 1, right.top()) << "y " << x;
    }
}

TEST(DialogLayoutTest, BaseUnitsAreTheRoundedLetterWidthAndTheFontHeight)
{
    const QFont font = DialogFont();
    const QFontMetrics metrics(font);
    // The advance of all 52 letters in one string; divided by 52 it gives the average width, which
    // is rounded once at the end.
    const double letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const QSize units = DialogBaseUnits(font);
    EXPECT_EQ(units.width(), std::lround(letters / 52));
    EXPECT_EQ(units.height(), metrics.height());
    EXPECT_EQ(font.pointSize(), 8);
}

// A template of its own: the machinery needs no template of the game's.
TEST(DialogLayoutTest, TemplateGivesItsControlsInCreationOrder)
{
    // The label has the general static id and is looked up by its place, while the check box has
    // an id of its own, 3, for GetDlgItem.
    const DialogTemplate probe = {
        7,
        "Probe",
        100,
        40,
        {
            {kStaticControlId, EDialogControl::Label, "Text", 4, 4, 60, 8, ControlStyle::Right},
            {3, EDialogControl::CheckBox, "Check", 4, 20, 60, 10},
        }};
    QWidget dialog;
    CreateDialogControls(dialog, probe);
    // Taken after the controls are created, so that the expected sizes rest on the font the dialog
    // has by then.
    const QSize base = DialogBaseUnits(dialog.font());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Probe"));
    EXPECT_EQ(dialog.size(), MapDialogRect(QRect(0, 0, 100, 40), base).size());
    // Direct children are returned in the order they were added, so the list follows the
    // template's order if each control is created in turn.
    const QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(controls.size(), 2);
    auto* label = qobject_cast<QLabel*>(controls[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Text"));
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    auto* check = qobject_cast<QCheckBox*>(GetDlgItem(dialog, 3));
    // The lookup by id must lead to the same widget as the second place in creation order.
    ASSERT_EQ(check, controls[1]);
    EXPECT_EQ(check->geometry(), MapDialogRect(QRect(4, 20, 60, 10), base));
}

} // namespace
