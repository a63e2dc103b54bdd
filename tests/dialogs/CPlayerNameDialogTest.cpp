#include "dialogs/CPlayerNameDialog.h"

#include "controls/CSkinButton.h"
#include "framework/DialogLayout.h"
#include "resources/ResourceIds.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

QLabel& Prompt(const CPlayerNameDialog& dialog)
{
    return *qobject_cast<QLabel*>(GetDlgItem(dialog, ControlId::PlayerNamePrompt));
}

CSkinButton& Button(const CPlayerNameDialog& dialog, int id)
{
    return *qobject_cast<CSkinButton*>(GetDlgItem(dialog, id));
}

TEST(CPlayerNameDialogTest, PromptByLanguageKeepsItsBlanksAndFits)
{
    struct Case
    {
        const char* name;
        int language;
        QString prompt;
    };
    const std::vector<Case> cases = {
        {"Russian", Language::Russian, QStringLiteral(" Введите имя игрока. ")},
        {"English", Language::English, QStringLiteral(" Gamer name: ")},
        {"German", Language::German, QStringLiteral(" Gamer name: ")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QString name;
        CPlayerNameDialog dialog(name, nullptr, row.language);
        const QLabel& prompt = Prompt(dialog);
        EXPECT_EQ(prompt.text(), row.prompt);
        EXPECT_LE(prompt.fontMetrics().horizontalAdvance(prompt.text()), prompt.width());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zuvaltrin"));
    }
}

TEST(CPlayerNameDialogTest, OkCopiesTheEditBoxCancelLeavesTheName)
{
    struct Case
    {
        const char* name;
        int button;
        QString result;
        int code;
    };
    const std::vector<Case> cases = {
        {"OK takes what was typed", ControlId::Ok, QStringLiteral("Mira"), QDialog::Accepted},
        {"Cancel keeps the old name", ControlId::Cancel, QStringLiteral("Bo"), QDialog::Rejected},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QString name = QStringLiteral("Bo");
        CPlayerNameDialog dialog(name, nullptr, Language::English);
        EXPECT_EQ(dialog.NameEdit().text(), QStringLiteral("Bo")) << "offers the name";
        dialog.show();
        dialog.NameEdit().setText(QStringLiteral("Mira"));
        QTest::mouseClick(&Button(dialog, row.button), Qt::LeftButton, {},
                          Button(dialog, row.button).Shape().boundingRect().center());
        EXPECT_EQ(dialog.result(), row.code);
        EXPECT_EQ(name, row.result);
    }
}

TEST(CPlayerNameDialogTest, AnEmptyNameIsAccepted)
{
    QString name = QStringLiteral("Bo");
    CPlayerNameDialog dialog(name, nullptr, Language::English);
    dialog.NameEdit().clear();
    dialog.accept();
    EXPECT_EQ(name, QString());
}

TEST(CPlayerNameDialogTest, PictureButtonsSitWhereTheTemplatePutsThem)
{
    QString name;
    CPlayerNameDialog dialog(name, nullptr, Language::English);
    const QSize base = DialogBaseUnits(dialog.font());
    for (const auto& [id, x] : {std::pair{ControlId::Ok, 33}, std::pair{ControlId::Cancel, 103}}) {
        SCOPED_TRACE(id);
        const CSkinButton& button = Button(dialog, id);
        EXPECT_EQ(button.geometry(), QRect(MapDialogRect(QRect(x, 49, 50, 14), base).topLeft(), QSize(75, 30)));
        EXPECT_TRUE(dialog.rect().contains(button.geometry())) << "not cut off";
    }
    EXPECT_FALSE(Button(dialog, ControlId::Ok).geometry().intersects(Button(dialog, ControlId::Cancel).geometry()));
    EXPECT_TRUE(dialog.NameEdit().hasSelectedText() || dialog.NameEdit().text().isEmpty());
}

TEST(CPlayerNameDialogTest, PictureButtonsTellScreenReadersWhatTheyDo)
{
    struct Row
    {
        const char* name;
        int language;
        QString ok;
        QString cancel;
        QString cancelDescription;
    };
    const std::vector<Row> rows = {
        {"Russian", Language::Russian, "ОК", "Отмена", "Закрыть окно без изменений"},
        {"English", Language::English, "OK", "Cancel", "Close the window without changes"},
        {"German", Language::German, "OK", "Abbrechen", "Das Fenster ohne Änderungen schließen"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QString name;
        CPlayerNameDialog dialog(name, nullptr, row.language);
        QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(&Button(dialog, ControlId::Ok));
        QAccessibleInterface* cancel = QAccessible::queryAccessibleInterface(&Button(dialog, ControlId::Cancel));
        ASSERT_TRUE(ok && cancel);
        EXPECT_EQ(ok->text(QAccessible::Name), row.ok);
        EXPECT_FALSE(ok->text(QAccessible::Description).isEmpty());
        EXPECT_EQ(cancel->text(QAccessible::Name), row.cancel);
        EXPECT_EQ(cancel->text(QAccessible::Description), row.cancelDescription);
        EXPECT_EQ(cancel->role(), QAccessible::Button);
    }
}

} // namespace
