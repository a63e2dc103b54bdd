// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "framework/CCmdTarget.h"

#include <QObject>
#include <QString>

class CArchive;
class CDocumentPrompts;
class CView;

// A document of the single-document model: its contents, the modified flag,
// the file it was read from or saved to, and the read and write sequences
// around Serialize. Failures are reported through ShowMessage. Its command
// table serves the file commands that act on it (Save, Save As).
class CDocument : public QObject, public CCmdTarget
{
    Q_OBJECT

public:
    // Open reads no more of a file than this: a document's layout ends long
    // before, and the rest of a larger file (or an endless one) is never read.
    static constexpr qint64 kReadLength = 1 << 20;

    bool IsModified() const { return Modified; }
    void SetModifiedFlag(bool modified = true) { Modified = modified; }

    // Empty for a game that was never saved or opened.
    const QString& GetPathName() const { return PathName; }
    void SetPathName(const QString& path);
    // The file's name, or the document name while there is no file.
    QString GetTitle() const;
    // The name a new, never saved document carries ("Zuvaltrin game").
    void SetDocumentName(const QString& name);

    // Empties the contents, clears the modified flag and forgets the file.
    virtual bool OnNewDocument();
    // Reads the file through Serialize; a read that fails reports the file
    // and the reason and leaves the document as it was.
    virtual bool OnOpenDocument(const QString& path);
    // Writes the file through Serialize; on success the flag is cleared.
    virtual bool OnSaveDocument(const QString& path);
    // Tells the view first, so that nothing runs on the contents meanwhile.
    virtual void DeleteContents();
    // The one view of the document; null for none.
    void SetView(CView* view) { View = view; }
    virtual void Serialize(CArchive& archive) = 0;

    // The file commands. Save without a file acts as Save As; Save As asks
    // for a name first. Both return false when cancelled or failed.
    bool DoFileSave();
    bool DoSave(const QString& path);
    // Before the game is replaced or closed: asks to save a modified game.
    // False means the player cancelled (or the save failed).
    bool SaveModified();

    // The questions and file choosers of the main window; without them the
    // document asks nothing and never saves on its own.
    void SetPrompts(CDocumentPrompts* prompts) { Prompts = prompts; }

signals:
    // The title changed (the caption follows it).
    void TitleChanged();
    // A file was opened or saved (recent files).
    void FileUsed(const QString& path);

private:
    // After a successful read or write: the game is that file's, unmodified.
    void TakeFile(const QString& path);

    bool Modified = false;
    QString PathName;
    QString DocumentName;
    CDocumentPrompts* Prompts = nullptr;
    CView* View = nullptr;
};
