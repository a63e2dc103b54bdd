// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/DialogTemplates.h"

#include "framework/DialogLayout.h"
#include "framework/DialogTemplate.h"
#include "resources/DeploymentData.h"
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
    // A bare QWidget is enough to hold the controls, so the template is tested without the dialog
    // class that uses it.
    QWidget dialog;
    ASSERT_TRUE(CreateDialogControls(dialog, DialogId::PlayerName));
    // Expected rectangles are worked out from this dialog's own font, which keeps the test
    // independent of the font a machine has.
    const QSize base = DialogBaseUnits(dialog.font());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zuvaltrin"));
    EXPECT_EQ(dialog.size(), MapDialogRect(QRect(0, 0, 186, 79), base).size());
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "a dialog keeps its size";

    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(dialog, ControlId::PlayerNameEdit));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), MapDialogRect(QRect(20, 26, 145, 14), base));
    auto* ok = qobject_cast<QPushButton*>(GetDlgItem(dialog, ControlId::Ok));
    ASSERT_NE(ok, nullptr);
    // The template yields an ordinary push button that carries the owner-draw bit; the button
    // class that paints it is put in later through SubclassDlgItem.
    EXPECT_TRUE(DialogItemStyle(*ok) & ControlStyle::OwnerDraw);
    // An id that no control has gives null, not some other control.
    EXPECT_EQ(GetDlgItem(dialog, 4242), nullptr);
}

TEST(DialogTemplatesTest, UnknownTemplateCreatesNothing)
{
    QWidget dialog;
    EXPECT_FALSE(CreateDialogControls(dialog, 4242));
    // A failed creation must leave the widget as it was, without half a set of controls.
    EXPECT_TRUE(dialog.children().isEmpty());
}

TEST(DialogTemplatesTest, PictureTakesTheSizeOfItsBitmap)
{
    QWidget dialog;
    ASSERT_TRUE(CreateDialogControls(dialog, DialogId::About));
    const QSize base = DialogBaseUnits(dialog.font());
    QLabel* picture = nullptr;
    // The picture is told from the text labels by its pixmap, so the test needs no id for it.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            picture = label;
    ASSERT_NE(picture, nullptr);
    // The template supplies only the corner at (7, 7) units; width and height are 0 there, and the
    // size comes from the pixmap in real pixels.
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
    // Read before the replacement, because afterwards the id leads to the new label and the old
    // pointer is no longer used.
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
    // The new label must be found in the dialog exactly once.
    EXPECT_EQ(dialog.findChildren<QLabel*>().count(&link), 1);
    // With an unknown id there is no place to take over, and the call reports that by returning
    // false.
    EXPECT_FALSE(SubclassDlgItem(link, dialog, 4242));
    // The label lives on the stack while a parent deletes its children, so it is detached before
    // either goes away.
    link.setParent(nullptr);
}

// A widget that gets a parent joins the end of the focus chain. The replacements must instead take
// over the old places, so that Ok, Cancel and the edit box follow one another directly, even
// though the two buttons are swapped one at a time.
TEST(DialogTemplatesTest, SubclassedButtonKeepsItsPlaceInTheTabOrder)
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

// The texts come from resources/text/dialogs.txt by template and place: a
// place off by one shows a neighbour's text or none.
TEST(DialogTemplatesTest, TextsComeFromTheirPlaceInTheTextFile)
{
    // Places count from 1 in the order of the template's controls, and 0 is the caption, so place
    // 14 reads Controls[13].
    struct Case
    {
        int Id;
        int Place; // 0: the caption
        std::string Text;
    };
    // The view and sound pages have a template per language, and ForLanguage turns the page id
    // into the one wanted.
    const int viewRu = ForLanguage(DialogId::ViewPage, Language::Russian);
    const int viewDe = ForLanguage(DialogId::ViewPage, Language::German);
    const int soundRu = ForLanguage(DialogId::SoundPage, Language::Russian);
    const int soundEn = ForLanguage(DialogId::SoundPage, Language::English);
    // The German view page is expected to carry English texts such as "View" and "Delay". The help
    // ids are formed by adding the language to the base id, without ForLanguage.
    const Case cases[] = {
        {DialogId::About, 0, "О Zuvaltrin....."},
        {DialogId::About, 1, std::string("Zuvaltrin 2001 версия ") + Deployment::Version},
        {DialogId::About, 2, Deployment::MakerNotice},
        {DialogId::About, 6, "Обратная связь"},
        {DialogId::BestPlayers, 0, "Рекорды"},
        {DialogId::PlayerName, 4, ""},
        {viewRu, 0, "Вид"},
        {viewRu, 3, ""},
        {viewRu, 4, "Иконка в панели задач"},
        {viewRu, 14, "Взрыв"},
        {viewRu, 15, ""},
        {viewDe, 0, "View"},
        {viewDe, 2, "Delay"},
        {viewDe, 12, "Create"},
        {soundRu, 0, "Звук"},
        {soundRu, 7, "Проигрывать мелодию"},
        {soundEn, 8, ""},
        {soundEn, 9, "......................................"},
        {DialogId::LanguagePage, 1, "Change the language / Выберите язык"},
        {DialogId::Help + Language::Russian, 0, "Zuvaltrin: помощь"},
        {DialogId::Help + Language::English, 0, "Zuvaltrin help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Id << " place " << c.Place);
        const DialogTemplate* dialog = FindDialogTemplate(c.Id);
        // Both asserts guard the lines after them: the pointer is dereferenced next, and a place
        // beyond the control count would read past the end. A place equal to the count is the last
        // control, hence LE.
        ASSERT_NE(dialog, nullptr);
        ASSERT_LE(c.Place, std::ssize(dialog->Controls));
        EXPECT_EQ(c.Place == 0 ? dialog->Caption : dialog->Controls[c.Place - 1].Text, c.Text);
    }
}

// Every fixed text of every template fits on its one line.
TEST(DialogTemplatesTest, TemplateTextsFitTheirControls)
{
    for (const int id : {DialogId::About, DialogId::BestPlayers, DialogId::PlayerName}) {
        SCOPED_TRACE(id);
        QWidget dialog;
        ASSERT_TRUE(CreateDialogControls(dialog, id));
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            // Puts the label's text into a failure message, since the loop has no other name for
            // it.
            SCOPED_TRACE(label->text().toStdString());
            // Width, one line of height and position are checked apart, because a text can be cut
            // by its own label or by the edge of the dialog.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
            EXPECT_GE(label->height(), label->fontMetrics().height());
            EXPECT_TRUE(dialog.rect().contains(label->geometry()));
        }
    }
}

} // namespace
