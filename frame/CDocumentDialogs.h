// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "framework/CDocumentPrompts.h"

#include <QFileDialog>

class QWidget;

// The document's questions as the main window asks them: a message box for
// saving changes and file dialogs for saved games ("ZuvaGAME (*.zvg)" and
// all files; ".zvg" added when the player types no extension).
class CDocumentDialogs : public CDocumentPrompts
{
public:
    explicit CDocumentDialogs(QWidget* parent);

    ESaveChoice AskSaveChanges(const QString& title) override;
    QString AskSavePath(const QString& suggested) override;
    QString AskOpenPath() override;

private:
    QString AskPath(QFileDialog::AcceptMode mode, const QString& suggested);

    QWidget* Parent;
};
