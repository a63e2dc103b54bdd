// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/CDocumentDialogs.h"

#include "framework/InterfaceLanguage.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"

#include <QMessageBox>

namespace {

// Fields of the document string.
constexpr int kFilterNameField = 3;
// This field starts with a dot, which AskPath cuts off.
constexpr int kExtensionField = 4;

} // namespace

CDocumentDialogs::CDocumentDialogs(QWidget* parent) : Parent(parent) {}

CDocumentPrompts::ESaveChoice CDocumentDialogs::AskSaveChanges(const QString& title)
{
    const auto answer =
        QMessageBox::question(Parent, LoadString(StringId::AppTitle), LoadMessage(StringId::SaveChanges).arg(title),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Escape or closing the box counts as Cancel, so changes are discarded only when the player
    // picks Discard.
    switch (answer) {
    case QMessageBox::Save: return ESaveChoice::Save;
    case QMessageBox::Discard: return ESaveChoice::Discard;
    default: return ESaveChoice::Cancel;
    }
}

QString CDocumentDialogs::AskSavePath(const QString& suggested)
{
    return AskPath(QFileDialog::AcceptSave, suggested);
}

QString CDocumentDialogs::AskOpenPath()
{
    // With nothing suggested, AskPath preselects no file.
    return AskPath(QFileDialog::AcceptOpen, QString());
}

QString CDocumentDialogs::AskPath(QFileDialog::AcceptMode mode, const QString& suggested)
{
    // Qt splits the filters at ";;" and offers the first one to begin with.
    const QString filter = LoadStringField(StringId::Document, kFilterNameField) + QStringLiteral(";;")
                           + LoadMessage(StringId::AllFilesFilter);
    QFileDialog dialog(Parent, QString(), QString(), filter);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists; saving must also allow a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Passed without its dot: ".zvg" becomes "zvg". Qt adds it only to a name typed without an
    // extension.
    dialog.setDefaultSuffix(LoadStringField(StringId::Document, kExtensionField).mid(1));
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    // Cancelling gives an empty string, which callers must take as no path chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
