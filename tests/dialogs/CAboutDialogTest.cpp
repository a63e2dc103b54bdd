// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CAboutDialog.h"

#include "controls/CSkinButton.h"
#include "framework/DialogLayout.h"
#include "framework/Resources.h"
#include "resources/DeploymentData.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds the about dialog on the stack for one interface language at a time and reads its widgets
// back through control ids, the two link accessors and findChildren. The texts and geometry are
// checked on a dialog that is not shown, so they have to be in place once the constructor returns.
// Tab order is the exception: keyboard focus needs an active window, so that case shows the dialog
// first. Expected link, notice and credit texts come from the Deployment constants and the string
// table, so they follow the deployment's data.
TEST(CAboutDialogTest, FeedbackGroupByLanguage)
{
    struct Case
    {
        const char* name;
        int language;
        QString title;
    };
    const std::vector<Case> cases = {
        {"Russian", Language::Russian, QStringLiteral(" Обратная связь. ")},
        {"English", Language::English, QStringLiteral(" Communication . ")},
        {"German", Language::German, QStringLiteral(" Communication . ")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        CAboutDialog dialog(nullptr, row.language);
        auto* group = qobject_cast<QGroupBox*>(GetDlgItem(dialog, ControlId::FeedbackGroup));
        // qobject_cast gives null for a widget of another class, so this has to stop the test
        // before title() is called on it.
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), row.title);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("О Zuvaltrin.....")) << "the same in every language";
    }
}

TEST(CAboutDialogTest, LinksShowTheDeploymentsTextsAndOpenItsTargets)
{
    CAboutDialog dialog(nullptr, Language::English);
    CLinkLabel& home = dialog.HomePageLink();
    CLinkLabel& mail = dialog.FeedbackLink();
    // Addresses are compared, not texts: the accessor and the control id must lead to the same
    // widget.
    EXPECT_EQ(GetDlgItem(dialog, ControlId::HomeLink), &home);
    EXPECT_EQ(GetDlgItem(dialog, ControlId::MailLink), &mail);
    EXPECT_EQ(home.text(), QString::fromUtf8(Deployment::HomePageUrl));
    EXPECT_EQ(mail.text(), QString::fromUtf8(Deployment::FeedbackAddress));
    EXPECT_EQ(home.Target(), LoadString(StringId::HomePageLink));
    EXPECT_EQ(mail.Target(), LoadString(StringId::FeedbackLink));
    EXPECT_EQ(mail.toolTip(), mail.Target());

    // Centred links keep their centre and take the width of their text.
    const QSize base = DialogBaseUnits(dialog.font());
    // The link's place in the template, converted from dialog units to pixels with this dialog's
    // own font.
    const QRect slot = MapDialogRect(QRect(289, 134, 138, 8), base);
    // QRect::center() rounds to whole pixels, so a width of the other parity may move the centre
    // by one.
    EXPECT_LE(std::abs(home.geometry().center().x() - slot.center().x()), 1);
    EXPECT_LT(home.width(), slot.width());
    const QWidget* group = GetDlgItem(dialog, ControlId::FeedbackGroup);
    EXPECT_TRUE(group->geometry().contains(home.geometry()));
    EXPECT_TRUE(group->geometry().contains(mail.geometry()));
    EXPECT_FALSE(home.geometry().intersects(mail.geometry()));
}

TEST(CAboutDialogTest, PictureTextsAndOkAreInPlace)
{
    CAboutDialog dialog(nullptr, Language::Russian);
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Zuvaltrin 2001 версия 1.02")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8(Deployment::MakerNotice)));
    EXPECT_TRUE(texts.contains(QString::fromUtf8(Deployment::CreditLine)));

    auto* ok = qobject_cast<CSkinButton*>(GetDlgItem(dialog, ControlId::Ok));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->size(), QSize(75, 30));
    EXPECT_TRUE(dialog.rect().contains(ok->geometry()));
    ok->click();
    // A new QDialog has result 0, which is Rejected, so Accepted can only come from the click.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The keyboard reaches both links: Tab goes round OK and the two links.
TEST(CAboutDialogTest, TabReachesBothLinks)
{
    CAboutDialog dialog(nullptr, Language::English);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QSet<QWidget*> reached;
    // Three widgets take part, so six presses go round twice and the widget that has the focus at
    // the start doesn't matter.
    for (int press = 0; press < 6; ++press) {
        // The focus widget is asked for anew at each press, because the key has to go to where the
        // last Tab led.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    EXPECT_TRUE(reached.contains(&dialog.HomePageLink()));
    EXPECT_TRUE(reached.contains(&dialog.FeedbackLink()));
}

} // namespace
