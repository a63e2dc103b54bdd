// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/CDocumentDialogs.h"
#include "tests/support/Utf8Texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A button to press in the message box and the choice AskSaveChanges must return for it.
struct AnswerCase
{
    const char* name;
    QMessageBox::StandardButton button;
    CDocumentPrompts::ESaveChoice choice;
};

// Presses `button` of the message box as soon as it is up.
void AnswerWith(QMessageBox::StandardButton button, QString* shownText)
{
    // AskSaveChanges does not return until the box is answered, so the press is queued before the
    // call and runs in the box's own event loop. The string behind shownText must live until then.
    QTimer::singleShot(0, [button, shownText] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *shownText = box->text();
        box->button(button)->click();
    });
}

TEST(DocumentDialogsTest, SaveChangesQuestionOffersSaveDiscardAndCancel)
{
    const std::vector<AnswerCase> cases = {
        {"save", QMessageBox::Save, CDocumentPrompts::ESaveChoice::Save},
        {"discard", QMessageBox::Discard, CDocumentPrompts::ESaveChoice::Discard},
        {"cancel", QMessageBox::Cancel, CDocumentPrompts::ESaveChoice::Cancel},
    };
    // One object without a parent window answers the three questions in turn.
    CDocumentDialogs dialogs(nullptr);
    for (const AnswerCase& row : cases) {
        SCOPED_TRACE(row.name);
        QString shown;
        AnswerWith(row.button, &shown);
        EXPECT_EQ(dialogs.AskSaveChanges(QStringLiteral("Zuvaltrin game")), row.choice);
        // The document's name is put into the question, between "Save changes to" and the question
        // mark.
        EXPECT_EQ(shown, QStringLiteral("Save changes to Zuvaltrin game?"));
    }
}

struct PathCase
{
    const char* name;
    QString typed; // empty: the player cancels
    QString expected;
};

// Types `name` into the file dialog and accepts it, or cancels it when
// `name` is empty; records the filters it offered.
void ChooseFile(const QString& name, QStringList* filters, QString* suffix)
{
    // Queued ahead of the modal dialog as in AnswerWith. The name is copied into the lambda, while
    // filters and suffix point at the caller's variables, which must still exist when it runs.
    QTimer::singleShot(0, [name, filters, suffix] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        *filters = dialog->nameFilters();
        *suffix = dialog->defaultSuffix();
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(name);
        // QFileDialog declares accept() protected, QDialog public. The call through the base
        // compiles, and being virtual it still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
}

TEST(DocumentDialogsTest, SaveAsAddsTheGameExtensionWhenNoneIsTyped)
{
    // A new, empty folder, so no file of the same name is there to raise a question about
    // overwriting; it is removed at the end of the test.
    QTemporaryDir folder;
    const QString base = folder.path() + QStringLiteral("/");
    // "Zuvaltrin game" must come back as "Zuvaltrin game.zvg", "saved.zvg" must not gain a second
    // extension, and a cancelled dialog gives an empty path.
    const std::vector<PathCase> cases = {
        {"no extension", base + QStringLiteral("Zuvaltrin game"), base + QStringLiteral("Zuvaltrin game.zvg")},
        {"own extension", base + QStringLiteral("saved.zvg"), base + QStringLiteral("saved.zvg")},
        {"cancelled", QString(), QString()},
    };
    CDocumentDialogs dialogs(nullptr);
    for (const PathCase& row : cases) {
        SCOPED_TRACE(row.name);
        QStringList filters;
        QString suffix;
        ChooseFile(row.typed, &filters, &suffix);
        EXPECT_EQ(dialogs.AskSavePath(QStringLiteral("Zuvaltrin game")), row.expected);
        EXPECT_EQ(filters, Utf8Texts({"ZuvaGAME (*.zvg)", "All Files (*)"}));
        EXPECT_EQ(suffix, QStringLiteral("zvg"));
    }
}

} // namespace
