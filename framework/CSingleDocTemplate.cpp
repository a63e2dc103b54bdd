// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CSingleDocTemplate.h"

#include "framework/CDocument.h"
#include "framework/CView.h"

// Both sequences stop at the first step that returns false, so the view's initial update runs only
// after the document has been renewed or read, and it can rely on finished contents.
CSingleDocTemplate::CSingleDocTemplate(CDocument& document, CView& view) : Doc(document), View(view) {}

bool CSingleDocTemplate::OnFileNew()
{
    if (!Doc.SaveModified() || !Doc.OnNewDocument())
        return false;
    View.OnInitialUpdate();
    return true;
}

bool CSingleDocTemplate::OpenDocumentFile(const QString& path)
{
    if (!Doc.SaveModified() || !Doc.OnOpenDocument(path))
        return false;
    View.OnInitialUpdate();
    return true;
}
