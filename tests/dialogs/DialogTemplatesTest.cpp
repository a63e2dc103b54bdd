// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/DialogTemplates.h"

#include "framework/DialogLayout.h"
#include "framework/DialogTemplate.h"
#include "resources/ResourceIds.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The layout machinery on the game's own templates.
TEST(DialogTemplatesTest, TemplateGivesCaptionSizeAndControlsInUnits)
{
    QWidget dialog;
    ASSERT_TRUE(CreateDialogControls(dialog, DialogId::PlayerName));
    // The base units are read from the dialog's font once the controls exist, so the expected
    // rectangles follow that font. Fixed pixel numbers would hold on one font setup only.
    const QSize base = DialogBaseUnits(dialog.font());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zuvaltrin"));
    // 186 by 79 are dialog units, not pixels, so the expected size passes through the same
    // conversion as the control rectangles.
    EXPECT_EQ(dialog.size(), MapDialogRect(QRect(0, 0, 186, 79), base).size());
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "a dialog keeps its size";

    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(dialog, ControlId::PlayerNameEdit));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), MapDialogRect(QRect(20, 26, 145, 14), base));
    auto* ok = qobject_cast<QPushButton*>(GetDlgItem(dialog, ControlId::Ok));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(DialogItemStyle(*ok) & ControlStyle::OwnerDraw);
    // 4242 is an id that no control of this template carries, and the lookup has to answer null
    // for it.
    EXPECT_EQ(GetDlgItem(dialog, 4242), nullptr);
}

TEST(DialogTemplatesTest, UnknownTemplateCreatesNothing)
{
    QWidget dialog;
    EXPECT_FALSE(CreateDialogControls(dialog, 4242));
    // A refused template must not leave a half-built dialog behind. children() would also show
    // helper objects that are not widgets.
    EXPECT_TRUE(dialog.children().isEmpty());
}

TEST(DialogTemplatesTest, PictureTakesTheSizeOfItsBitmap)
{
    QWidget dialog;
    ASSERT_TRUE(CreateDialogControls(dialog, DialogId::About));
    const QSize base = DialogBaseUnits(dialog.font());
    // Text labels have a null pixmap, so the loop passes over them and keeps the label that
    // carries a picture.
    QLabel* picture = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            picture = label;
    ASSERT_NE(picture, nullptr);
    // Only the corner comes from the template. Its width and height are 0 here, and the size is
    // compared with the bitmap instead.
    EXPECT_EQ(picture->pos(), MapDialogRect(QRect(7, 7, 0, 0), base).topLeft());
    EXPECT_EQ(picture->size(), picture->pixmap().size());
    EXPECT_FALSE(picture->pixmap().isNull());
}

TEST(DialogTemplatesTest, SubclassedControlTakesThePlaceholdersPlace)
{
    QWidget dialog;
    ASSERT_TRUE(CreateDialogControls(dialog, DialogId::About));
    QWidget* placeholder = GetDlgItem(dialog, ControlId::HomeLink);
    ASSERT_NE(placeholder, nullptr);
    // Geometry and text are copied before the swap, because afterwards the id leads to the new
    // label and the placeholder is not touched again.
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
    // Exactly one entry shows that the label was added as a child once.
    EXPECT_EQ(dialog.findChildren<QLabel*>().count(&link), 1);
    EXPECT_FALSE(SubclassDlgItem(link, dialog, 4242));
    // A Qt parent deletes its children, but this label lives on the stack, so it is taken out of
    // the dialog first.
    link.setParent(nullptr);
}

TEST(DialogTemplatesTest, SubclassedButtonKeepsItsPlaceInTheTabOrder)
{
    QWidget dialog;
    ASSERT_TRUE(CreateDialogControls(dialog, DialogId::PlayerName));
    QPushButton ok;
    QPushButton cancel;
    ASSERT_TRUE(SubclassDlgItem(ok, dialog, ControlId::Ok));
    ASSERT_TRUE(SubclassDlgItem(cancel, dialog, ControlId::Cancel));
    // Both buttons were built outside the dialog, so the swap has to link them into its focus
    // chain: Ok, then Cancel, then the edit box.
    EXPECT_EQ(ok.nextInFocusChain(), &cancel);
    EXPECT_EQ(cancel.nextInFocusChain(), GetDlgItem(dialog, ControlId::PlayerNameEdit));
    ok.setParent(nullptr);
    cancel.setParent(nullptr);
}

// Every fixed text of every template fits on its one line.
TEST(DialogTemplatesTest, TemplateTextsFitTheirControls)
{
    for (const int id : {DialogId::About, DialogId::BestPlayers, DialogId::PlayerName}) {
        SCOPED_TRACE(id);
        QWidget dialog;
        ASSERT_TRUE(CreateDialogControls(dialog, id));
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            SCOPED_TRACE(label->text().toStdString());
            // Each label is measured with its own font, since the room a text needs depends on the
            // font it is drawn in.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
            EXPECT_GE(label->height(), label->fontMetrics().height());
            EXPECT_TRUE(dialog.rect().contains(label->geometry()));
        }
    }
}

} // namespace
