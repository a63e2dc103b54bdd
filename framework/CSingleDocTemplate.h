// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QString>

class CDocument;
class CView;

// Ties the one document to its one view and runs the New and Open
// sequences: the save-changes question, then the document's step, then the
// view's initial update.
class CSingleDocTemplate
{
public:
    CSingleDocTemplate(CDocument& document, CView& view);

    // False when the player cancelled or the new document failed.
    bool OnFileNew();
    // Opens `path` as Open does; a failed read opens nothing.
    bool OpenDocumentFile(const QString& path);

    CDocument& Document() { return Doc; }

private:
    CDocument& Doc;
    CView& View;
};
