// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "framework/CPropertyPage.h"

class CGameOptions;
class QComboBox;

// The Language page of the Options sheet: Russian, English or Deutsch, each
// with its flag. Deutsch is stored as English.
class CLanguagePage : public CPropertyPage
{
    Q_OBJECT

public:
    explicit CLanguagePage(CGameOptions& options, QWidget* parent = nullptr);

    bool OnKillActive() override;
    // Null until the page is created.
    QComboBox* LanguageList() const { return Languages; }

protected:
    void OnInitDialog() override;

private:
    CGameOptions& Options;
    QComboBox* Languages = nullptr;
};
