// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CPropertyPage.h"

#include "framework/CDataExchange.h"
#include "framework/DialogLayout.h"
#include "framework/DialogTemplate.h"

// Builds a page's controls on the first Create and moves its data through one overridable
// DoDataExchange, which OnInitDialog runs to fill the controls and OnKillActive to save and
// validate them.
CPropertyPage::CPropertyPage(const DialogTemplate* pageTemplate, QWidget* parent)
    : QWidget(parent), Template(pageTemplate)
{
}

QString CPropertyPage::Caption() const
{
    return Template ? QString::fromStdString(Template->Caption) : QString();
}

void CPropertyPage::Create()
{
    if (Created)
        return;
    // Set before anything is built, so a nested call to Create returns at once.
    Created = true;
    if (Template)
        CreateDialogControls(*this, *Template);
    // The page keeps the standard dialog background whatever the sheet paints.
    setAutoFillBackground(true);
    // Comes last so that an override finds the template's controls in place.
    OnInitDialog();
}

bool CPropertyPage::OnKillActive()
{
    return UpdateData(true);
}

void CPropertyPage::OnInitDialog()
{
    UpdateData(false);
}

void CPropertyPage::DoDataExchange(CDataExchange&) {}

bool CPropertyPage::UpdateData(bool saveAndValidate)
{
    CDataExchange exchange(*this, saveAndValidate);
    DoDataExchange(exchange);
    return !exchange.Failed();
}
