// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CDocument.h"

#include "framework/BoundedRead.h"
#include "framework/CArchive.h"
#include "framework/CDocumentPrompts.h"
#include "framework/CheckedWrite.h"
#include "framework/CView.h"
#include "framework/InterfaceLanguage.h"
#include "framework/Messages.h"
#include "resources/ResourceIds.h"

#include <QFileInfo>

// Moves a document between memory and its file, keeping path, title and modified flag in step.
// Opening reads bytes and runs Serialize on a loading archive; saving runs Serialize on a storing
// archive, then writes the bytes. Both reach TakeFile only on success, so a failure leaves path
// and flag alone. SaveModified goes through DoFileSave and DoSave to OnSaveDocument, and its
// result tells the caller whether to go on.
void CDocument::SetPathName(const QString& path)
{
    // An absolute path still names the same file after the working directory changes.
    PathName = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    emit TitleChanged();
}

QString CDocument::GetTitle() const
{
    return PathName.isEmpty() ? DocumentName : QFileInfo(PathName).fileName();
}

void CDocument::DeleteContents()
{
    if (View)
        View->OnContentsDeleted();
}

void CDocument::SetDocumentName(const QString& name)
{
    DocumentName = name;
    emit TitleChanged();
}

void CDocument::TakeFile(const QString& path)
{
    SetModifiedFlag(false);
    SetPathName(path);
    // Passes on the stored absolute path, not the argument, which may be relative.
    emit FileUsed(PathName);
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    SetModifiedFlag(false);
    SetPathName(QString());
    return true;
}

bool CDocument::OnOpenDocument(const QString& path)
{
    QString reason;
    const std::optional<QByteArray> bytes = ReadFileStart(path, kReadLength, &reason);
    if (!bytes) {
        ShowMessage(LoadMessage(StringId::CannotOpen).arg(path, reason));
        return false;
    }
    CArchive archive(*bytes);
    try {
        // Only the archive's own exception is caught here, and nothing rolls back what Serialize
        // has already changed.
        Serialize(archive);
    } catch (const CArchiveException& error) {
        ShowMessage(LoadMessage(StringId::CannotOpen).arg(path, QString::fromUtf8(error.what())));
        return false;
    }
    TakeFile(path);
    return true;
}

bool CDocument::OnSaveDocument(const QString& path)
{
    QByteArray bytes;
    CArchive archive(&bytes);
    Serialize(archive);
    // Written beside the target and renamed over it, so a failed save never
    // destroys the file that was there.
    QString reason;
    if (!WriteFileReplacing(path, bytes, &reason)) {
        ShowMessage(LoadMessage(StringId::CannotSave).arg(path, reason));
        return false;
    }
    TakeFile(path);
    return true;
}

bool CDocument::DoSave(const QString& path)
{
    QString target = path;
    if (target.isEmpty()) {
        if (!Prompts)
            return false;
        target = Prompts->AskSavePath(PathName.isEmpty() ? DocumentName : PathName);
        if (target.isEmpty())
            return false;
    }
    return OnSaveDocument(target);
}

bool CDocument::DoFileSave()
{
    return DoSave(PathName);
}

bool CDocument::SaveModified()
{
    // Without prompts even a modified document lets the caller go on, unsaved.
    if (!IsModified() || !Prompts)
        return true;
    switch (Prompts->AskSaveChanges(GetTitle())) {
    // Cancelling the file chooser gives false here too, so the document isn't replaced.
    case CDocumentPrompts::ESaveChoice::Save: return DoFileSave();
    case CDocumentPrompts::ESaveChoice::Discard: return true;
    case CDocumentPrompts::ESaveChoice::Cancel: break;
    }
    return false;
}
