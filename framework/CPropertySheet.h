// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <vector>

class CPropertyPage;
class QAbstractButton;
class QStackedWidget;
class QTabBar;

// A modal dialog of tabbed pages with OK, Cancel and Help (no Apply). The
// page on top saves its data when the user leaves it for another tab and
// when OK is pressed; a page that refuses its data stays on top and the
// sheet stays open. Cancel, Escape and closing the sheet save nothing of the
// page on top.
class CPropertySheet : public QDialog
{
    Q_OBJECT

public:
    // `selectPage`: the page on top when the sheet opens.
    CPropertySheet(const QString& caption, QWidget* parent = nullptr, int selectPage = 0);
    ~CPropertySheet() override;

    // The pages in tab order; the sheet shows them but doesn't own them.
    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(Pages.size()); }
    CPropertyPage* GetPage(int index) const;
    CPropertyPage* GetActivePage() const { return GetPage(Active); }
    int GetActiveIndex() const { return Active; }
    // Brings page `index` on top; false when the page on top refuses to be
    // left or there is no such page.
    bool SetActivePage(int index);

    // Shows the sheet until it is confirmed (the id of OK, 1) or cancelled
    // (the id of Cancel, 2).
    int DoModal();

    void accept() override;

protected:
    // After the first page is set up and before the sheet is shown; the OK,
    // Cancel and Help buttons can be found by their ids and replaced (a
    // replacement is connected by whoever puts it there).
    virtual void OnInitDialog() {}
    // The Help button.
    virtual void OnHelp() {}

private:
    void BuildTabs();
    void ShowPage(int index);
    void OnTabChosen(int index);
    void SelectTabQuietly(int index);
    // Ctrl+Tab, Ctrl+Page Down: the next page; with Shift, Ctrl+Page Up: the
    // previous one.
    void GoRound(int step);
    QAbstractButton* Button(int id) const;
    void LayOut();

    QTabBar* Tabs;
    QStackedWidget* Stack;
    // A page may go before the sheet does.
    std::vector<QPointer<CPropertyPage>> Pages;
    int Active;
};
