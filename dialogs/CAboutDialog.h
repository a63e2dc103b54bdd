// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "controls/CSkinButton.h"
#include "dialogs/CBackgroundDialog.h"
#include "dialogs/CLinkLabel.h"

// The splash picture, the version, the maker's notice and the feedback group
// with the links to the home page and the feedback mail address.
class CAboutDialog : public CBackgroundDialog
{
    Q_OBJECT

public:
    CAboutDialog(const QBrush* background, int language, QWidget* parent = nullptr);

    CLinkLabel& HomePageLink() { return HomeLink; }
    CLinkLabel& FeedbackLink() { return MailLink; }

private:
    CLinkLabel HomeLink;
    CLinkLabel MailLink;
    CSkinButton OkButton;
};
