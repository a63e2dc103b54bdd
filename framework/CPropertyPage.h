// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QString>
#include <QWidget>

class CDataExchange;
struct DialogTemplate;

// One tab of a property sheet, laid out from its dialog template. Its
// controls are created and filled the first time it is shown; a page never
// shown neither reads nor writes anything.
class CPropertyPage : public QWidget
{
    Q_OBJECT

public:
    // `pageTemplate` outlives the page; without one the page stays empty.
    explicit CPropertyPage(const DialogTemplate* pageTemplate, QWidget* parent = nullptr);

    const DialogTemplate* PageTemplate() const { return Template; }
    // The caption of the template, shown on the page's tab.
    QString Caption() const;
    bool IsCreated() const { return Created; }
    // The controls of the template, then OnInitDialog; only the first time.
    void Create();

    // The page is left for another one, or the sheet is confirmed with the
    // page on top: its data is saved. False keeps the page on top.
    virtual bool OnKillActive();

protected:
    // Fills the controls from the fields.
    virtual void OnInitDialog();
    virtual void DoDataExchange(CDataExchange& exchange);
    // False when a control refused its value.
    bool UpdateData(bool saveAndValidate);

private:
    const DialogTemplate* const Template;
    bool Created = false;
};
