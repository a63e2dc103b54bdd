#pragma once

// What the document framework calls in the view: the initial update after
// every successful New and Open.
class CView
{
public:
    virtual ~CView() = default;
    virtual void OnInitialUpdate() = 0;
};
