// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CPlayerNameDialog.h"

#include "controls/CSkinButton.h"
#include "framework/CodePage.h"
#include "framework/DialogLayout.h"
#include "resources/ResourceIds.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The id must belong to a QLabel in the dialog, because the result of the lookup and cast is
// dereferenced without a check.
QLabel& Prompt(const CPlayerNameDialog& dialog)
{
    return *qobject_cast<QLabel*>(GetDlgItem(dialog, ControlId::PlayerNamePrompt));
}

// Takes only ids whose control is a CSkinButton, here Ok and Cancel; for others the cast gives
// null and must not be dereferenced.
CSkinButton& Button(const CPlayerNameDialog& dialog, int id)
{
    return *qobject_cast<CSkinButton*>(GetDlgItem(dialog, id));
}

// Checks what the eye sees and what a screen reader hears in one pass. German is expected to show
// the English prompt and score text.
TEST(CPlayerNameDialogTest, PromptByLanguageKeepsItsBlanksAndFits)
{
    struct Case
    {
        const char* name;
        int language;
        QString prompt;
        QString finalScore;
    };
    const std::vector<Case> cases = {
        {"Russian", Language::Russian, QStringLiteral(" Введите имя игрока. "),
         QStringLiteral("Игра окончена, итоговый счёт 120")},
        {"English", Language::English, QStringLiteral(" Gamer name: "), QStringLiteral("Game over, final score 120")},
        {"German", Language::German, QStringLiteral(" Gamer name: "), QStringLiteral("Game over, final score 120")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QString name;
        // The dialog takes the name to edit, the score, a parent and the language. The 120 comes
        // back in the description of the edit box.
        CPlayerNameDialog dialog(name, 120, nullptr, row.language);
        const QLabel& prompt = Prompt(dialog);
        EXPECT_EQ(prompt.text(), row.prompt);
        QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(&dialog.NameEdit());
        ASSERT_TRUE(edit);
        // The label keeps its outer blanks, but the accessible name is expected without them.
        EXPECT_EQ(edit->text(QAccessible::Name), row.prompt.trimmed()) << "the box is named by its prompt";
        EXPECT_EQ(edit->text(QAccessible::Description), row.finalScore);
        // The measured width includes the blanks around the prompt; a wider text would be clipped
        // by the label.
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
    // Both rows start with "Bo" and put "Mira" in the box, so only the button pressed can make the
    // results differ.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QString name = QStringLiteral("Bo");
        CPlayerNameDialog dialog(name, 0, nullptr, Language::English);
        EXPECT_EQ(dialog.NameEdit().text(), QStringLiteral("Bo")) << "offers the name";
        dialog.show();
        dialog.NameEdit().setText(QStringLiteral("Mira"));
        // Aimed at the middle of the button's own Shape instead of the widget's middle, so the
        // click lands by the outline the button reports.
        QTest::mouseClick(&Button(dialog, row.button), Qt::LeftButton, {},
                          Button(dialog, row.button).Shape().boundingRect().center());
        // The result code tells how the dialog closed, the name whether the caller's string was
        // written. Cancel must leave that string alone although the box already holds the new
        // text.
        EXPECT_EQ(dialog.result(), row.code);
        EXPECT_EQ(name, row.result);
    }
}

TEST(CPlayerNameDialogTest, AnEmptyNameIsAccepted)
{
    QString name = QStringLiteral("Bo");
    CPlayerNameDialog dialog(name, 0, nullptr, Language::English);
    // Cleared by the user's choice, with nothing refused, so accept stores the empty name. The
    // table of storable characters further down has the other case: when refused typing leaves the
    // box empty, the offered "Bo" is kept.
    dialog.NameEdit().clear();
    dialog.accept();
    EXPECT_EQ(name, QString());
}

TEST(CPlayerNameDialogTest, PictureButtonsSitWhereTheTemplatePutsThem)
{
    QString name;
    CPlayerNameDialog dialog(name, 0, nullptr, Language::English);
    const QSize base = DialogBaseUnits(dialog.font());
    // Each pair is a control id and its x in dialog units; y, width and height are the same for
    // both buttons.
    for (const auto& [id, x] : {std::pair{ControlId::Ok, 33}, std::pair{ControlId::Cancel, 103}}) {
        SCOPED_TRACE(id);
        const CSkinButton& button = Button(dialog, id);
        // Only the top left corner follows the dialog units. The size is a fixed 75 by 30 pixels
        // whatever the font, so the 50 by 14 units of the rectangle play no part.
        EXPECT_EQ(button.geometry(), QRect(MapDialogRect(QRect(x, 49, 50, 14), base).topLeft(), QSize(75, 30)));
        EXPECT_TRUE(dialog.rect().contains(button.geometry())) << "not cut off";
    }
    // The buttons start 70 units apart but are 75 pixels wide, so whether they stay clear of each
    // other depends on the font's base units.
    EXPECT_FALSE(Button(dialog, ControlId::Ok).geometry().intersects(Button(dialog, ControlId::Cancel).geometry()));
    EXPECT_TRUE(dialog.NameEdit().hasSelectedText() || dialog.NameEdit().text().isEmpty());
}

// The names and the cancel description are looked up through the accessibility interface, the way
// a screen reader gets them. Unlike the prompt, these texts do have a German form.
TEST(CPlayerNameDialogTest, PictureButtonsTellScreenReadersWhatTheyDo)
{
    struct Row
    {
        const char* name;
        int language;
        const char* ok;
        const char* cancel;
        const char* cancelDescription;
    };
    const std::vector<Row> rows = {
        {"Russian", Language::Russian, "ОК", "Отмена", "Закрыть окно без изменений"},
        {"English", Language::English, "OK", "Cancel", "Close the window without changes"},
        {"German", Language::German, "OK", "Abbrechen", "Das Fenster ohne Änderungen schließen"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QString name;
        CPlayerNameDialog dialog(name, 0, nullptr, row.language);
        QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(&Button(dialog, ControlId::Ok));
        QAccessibleInterface* cancel = QAccessible::queryAccessibleInterface(&Button(dialog, ControlId::Cancel));
        ASSERT_TRUE(ok && cancel);
        EXPECT_EQ(ok->text(QAccessible::Name), QString::fromUtf8(row.ok));
        // The wording of the OK description is left open; it only has to exist.
        EXPECT_FALSE(ok->text(QAccessible::Description).isEmpty());
        EXPECT_EQ(cancel->text(QAccessible::Name), QString::fromUtf8(row.cancel));
        EXPECT_EQ(cancel->text(QAccessible::Description), QString::fromUtf8(row.cancelDescription));
        EXPECT_EQ(cancel->role(), QAccessible::Button);
    }
}

// Types `text` as keys that carry any character, one character a key.
void Type(QLineEdit& edit, const QString& text)
{
    // A character beyond the basic plane takes two UTF-16 units and must go out as one key.
    // "A\U0001F600B" is four units but three events: i = 0 sends A, i = 1 sends the pair and moves
    // on to 2, and the loop continues at 3 with B.
    for (int i = 0; i < text.size(); ++i) {
        const int length = text.at(i).isHighSurrogate() ? 2 : 1;
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, length));
        // Sent straight to the box and handled before the call returns, so neither focus nor an
        // event loop is needed.
        QApplication::sendEvent(&edit, &key);
        i += length - 1;
    }
}

// The table stores single bytes of the code page: a name it can't hold
// would come back as "????" while the profile kept the real one.
TEST(CPlayerNameDialogTest, OnlyCharactersTheTableCanStoreAreEntered)
{
    // A row gives the code page, the name the dialog is opened with, the keys typed, the text left
    // in the box, whether the refusal note shows, and the name after OK.
    struct Case
    {
        const char* name;
        QByteArray codePage;
        const char* offered;
        const char* typed;
        const char* entered;
        bool note;
        const char* stored; // what OK keeps
    };
    // Refused characters drop out one by one and the blanks around them stay: "Zoë Пе 1" loses two
    // letters and keeps both spaces, giving "Zoë  1". The offered "Петя Bo" becomes " Bo", with
    // its leading blank stored too.
    const std::vector<Case> cases = {
        {"Cyrillic on a Western code page", "WINDOWS-1252", "", "Петя", "", true, ""},
        {"nothing storable typed: the name offered", "WINDOWS-1252", "Bo", "Петя", "", true, "Bo"},
        {"mixed text keeps the rest", "WINDOWS-1252", "", "Zoë Пе 1", "Zoë  1", true, "Zoë  1"},
        {"a sign beyond the plane", "WINDOWS-1252", "", "A\U0001F600B", "AB", true, "AB"},
        {"an offered name is trimmed too", "WINDOWS-1252", "Петя Bo", "", "Bo", true, " Bo"},
        {"Cyrillic on a Cyrillic code page", "WINDOWS-1251", "", "Петя", "Петя", false, "Петя"},
        {"Latin on either", "WINDOWS-1251", "", "Mira", "Mira", false, "Mira"},
    };
    // The code page outlives the dialog, so it is saved here and put back after the loop. The
    // checks inside are all EXPECTs, which lets a failing row still reach that line.
    const QByteArray saved = AnsiCodePage();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Set before the dialog is built, because the offered name is filtered as well.
        SetAnsiCodePage(row.codePage);
        QString name = QString::fromUtf8(row.offered);
        CPlayerNameDialog dialog(name, 0, nullptr, Language::English);
        // A child counts as visible only when its window is shown, and the note is checked with
        // isVisible below.
        dialog.show();
        const QString typed = QString::fromUtf8(row.typed);
        // A row without typing leaves the offered name in the box and tests what the dialog made
        // of it.
        if (!typed.isEmpty()) {
            dialog.NameEdit().clear();
            Type(dialog.NameEdit(), typed);
        }
        // Compared without outer blanks; the exact text, blanks included, is checked on the stored
        // name.
        EXPECT_EQ(dialog.NameEdit().text().trimmed(), QString::fromUtf8(row.entered).trimmed());
        EXPECT_EQ(dialog.RefusalNote().isVisible(), row.note);
        dialog.accept();
        EXPECT_EQ(name, QString::fromUtf8(row.stored));
        EXPECT_EQ(FromAnsi(ToAnsi(name)), name) << "the table gives back what the profile keeps";
    }
    SetAnsiCodePage(saved);
}

// A paste may carry what no key types.
TEST(CPlayerNameDialogTest, ControlCharactersNeverEnterTheName)
{
    QString name = QStringLiteral("Bo");
    CPlayerNameDialog dialog(name, 0, nullptr, Language::English);
    dialog.show();
    // setText brings the whole string in at once, as a paste would. The line feed, escape, null
    // and tab vanish, while "[31m" stays because those are ordinary printable characters.
    dialog.NameEdit().setText(QStringLiteral("A\nB\x1b[31mC") + QChar(0) + QStringLiteral("D\tE"));
    EXPECT_EQ(dialog.NameEdit().text(), QStringLiteral("AB[31mCDE"));
    EXPECT_TRUE(dialog.RefusalNote().isVisible());
    dialog.accept();
    EXPECT_EQ(name, QStringLiteral("AB[31mCDE"));
}

TEST(CPlayerNameDialogTest, ARefusalKeepsTheCursorWhereTheTypingWas)
{
    const QByteArray saved = AnsiCodePage();
    SetAnsiCodePage("WINDOWS-1252");
    QString name = QStringLiteral("Bob");
    CPlayerNameDialog dialog(name, 0, nullptr, Language::English);
    dialog.NameEdit().setCursorPosition(1);
    // The Cyrillic letter is refused and the x goes in at position 1, so "Bob" becomes "Bxob" with
    // the cursor at 2. Simply setting the corrected text would send the cursor to the end, at 4.
    dialog.NameEdit().insert(QStringLiteral("Пx"));
    EXPECT_EQ(dialog.NameEdit().text(), QStringLiteral("Bxob"));
    EXPECT_EQ(dialog.NameEdit().cursorPosition(), 2);
    SetAnsiCodePage(saved);
}

TEST(CPlayerNameDialogTest, TheNoteSpeaksTheInterfaceLanguageAndFitsBetweenBoxAndButtons)
{
    const std::vector<std::pair<int, QString>> cases = {
        {Language::Russian, QStringLiteral("Такой знак таблица не сохранит.")},
        {Language::English, QStringLiteral("The table can't store that character.")},
        {Language::German, QStringLiteral("The table can't store that character.")},
    };
    // German is expected to get the English note, as with the prompt.
    for (const auto& [language, text] : cases) {
        SCOPED_TRACE(language);
        QString name;
        CPlayerNameDialog dialog(name, 0, nullptr, language);
        const QLabel& note = dialog.RefusalNote();
        EXPECT_EQ(note.text(), text);
        EXPECT_LE(note.fontMetrics().horizontalAdvance(note.text()), note.width());
        // QRect's bottom is the last row inside the rectangle, so a note directly below the box
        // starts at bottom + 1; the check allows one shared row. Towards the buttons it is strict
        // and allows none.
        EXPECT_GE(note.geometry().top(), dialog.NameEdit().geometry().bottom());
        EXPECT_LT(note.geometry().bottom(), Button(dialog, ControlId::Ok).geometry().top());
    }
}

} // namespace
