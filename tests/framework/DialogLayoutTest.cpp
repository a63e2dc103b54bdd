#include "framework/DialogLayout.h"
#include "framework/DialogTemplate.h"
#include "resources/ResourceIds.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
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
    const QSize odd(7, 15);
    for (int x = 0; x < 40; ++x) {
        const QRect left = MapDialogRect(QRect(x, x, 3, 3), odd);
        const QRect right = MapDialogRect(QRect(x + 3, x + 3, 5, 5), odd);
        EXPECT_EQ(left.right() + 1, right.left()) << "x " << x;
        EXPECT_EQ(left.bottom() + 1, right.top()) << "y " << x;
    }
}

TEST(DialogLayoutTest, BaseUnitsAreTheRoundedLetterWidthAndTheFontHeight)
{
    const QFont font = DialogFont();
    const QFontMetrics metrics(font);
    const double letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const QSize units = DialogBaseUnits(font);
    EXPECT_EQ(units.width(), std::lround(letters / 52));
    EXPECT_EQ(units.height(), metrics.height());
    EXPECT_EQ(font.pointSize(), 8);
}

TEST(DialogLayoutTest, TemplateGivesCaptionSizeAndControlsInUnits)
{
    QWidget dialog;
    ASSERT_TRUE(CreateDialogControls(dialog, DialogId::PlayerName));
    const QSize base = DialogBaseUnits(dialog.font());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zuvaltrin"));
    EXPECT_EQ(dialog.size(), MapDialogRect(QRect(0, 0, 186, 79), base).size());
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "a dialog keeps its size";

    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(dialog, ControlId::PlayerNameEdit));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), MapDialogRect(QRect(20, 26, 145, 14), base));
    auto* ok = qobject_cast<QPushButton*>(GetDlgItem(dialog, ControlId::Ok));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(DialogItemStyle(*ok) & ControlStyle::OwnerDraw);
    EXPECT_EQ(GetDlgItem(dialog, 4242), nullptr);
}

TEST(DialogLayoutTest, UnknownTemplateCreatesNothing)
{
    QWidget dialog;
    EXPECT_FALSE(CreateDialogControls(dialog, 4242));
    EXPECT_TRUE(dialog.children().isEmpty());
}

TEST(DialogLayoutTest, PictureTakesTheSizeOfItsBitmap)
{
    QWidget dialog;
    ASSERT_TRUE(CreateDialogControls(dialog, DialogId::About));
    const QSize base = DialogBaseUnits(dialog.font());
    QLabel* picture = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            picture = label;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pos(), MapDialogRect(QRect(7, 7, 0, 0), base).topLeft());
    EXPECT_EQ(picture->size(), picture->pixmap().size());
    EXPECT_FALSE(picture->pixmap().isNull());
}

TEST(DialogLayoutTest, SubclassedControlTakesThePlaceholdersPlace)
{
    QWidget dialog;
    ASSERT_TRUE(CreateDialogControls(dialog, DialogId::About));
    QWidget* placeholder = GetDlgItem(dialog, ControlId::HomeLink);
    ASSERT_NE(placeholder, nullptr);
    const QRect geometry = placeholder->geometry();
    const QString text = qobject_cast<QLabel*>(placeholder)->text();

    QLabel link;
    ASSERT_TRUE(SubclassDlgItem(link, dialog, ControlId::HomeLink));
    EXPECT_EQ(GetDlgItem(dialog, ControlId::HomeLink), &link);
    EXPECT_EQ(link.parentWidget(), &dialog);
    EXPECT_EQ(link.geometry(), geometry);
    EXPECT_EQ(link.text(), text);
    EXPECT_EQ(link.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(DialogItemStyle(link) & ControlStyle::Center);
    EXPECT_EQ(dialog.findChildren<QLabel*>().count(&link), 1);
    EXPECT_FALSE(SubclassDlgItem(link, dialog, 4242));
    link.setParent(nullptr);
}

TEST(DialogLayoutTest, SubclassedButtonKeepsItsPlaceInTheTabOrder)
{
    QWidget dialog;
    ASSERT_TRUE(CreateDialogControls(dialog, DialogId::PlayerName));
    QPushButton ok;
    QPushButton cancel;
    ASSERT_TRUE(SubclassDlgItem(ok, dialog, ControlId::Ok));
    ASSERT_TRUE(SubclassDlgItem(cancel, dialog, ControlId::Cancel));
    EXPECT_EQ(ok.nextInFocusChain(), &cancel);
    EXPECT_EQ(cancel.nextInFocusChain(), GetDlgItem(dialog, ControlId::PlayerNameEdit));
    ok.setParent(nullptr);
    cancel.setParent(nullptr);
}

// Every fixed text of every template fits on its one line.
TEST(DialogLayoutTest, TemplateTextsFitTheirControls)
{
    for (const int id : {DialogId::About, DialogId::BestPlayers, DialogId::PlayerName}) {
        SCOPED_TRACE(id);
        QWidget dialog;
        ASSERT_TRUE(CreateDialogControls(dialog, id));
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
            EXPECT_GE(label->height(), label->fontMetrics().height());
            EXPECT_TRUE(dialog.rect().contains(label->geometry()));
        }
    }
}

} // namespace
