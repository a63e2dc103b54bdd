// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

// What the document framework calls in the view: the initial update after
// every successful New and Open, and the emptying of the document before.
class CView
{
public:
    virtual ~CView() = default;
    virtual void OnInitialUpdate() = 0;
    // The document is about to be emptied (New, Open): what the view runs
    // for the old contents stops.
    virtual void OnContentsDeleted() = 0;
};
