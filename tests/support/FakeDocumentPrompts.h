// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "framework/CDocumentPrompts.h"

#include <QStringList>

// Answers the document's questions as a test sets them and writes each
// question down: "save changes <title>", "save path <suggested>",
// "open path".
class FakePrompts : public CDocumentPrompts
{
public:
    ESaveChoice AskSaveChanges(const QString& title) override
    {
        Asked << QStringLiteral("save changes ") + title;
        return Choice;
    }
    QString AskSavePath(const QString& suggested) override
    {
        Asked << QStringLiteral("save path ") + suggested;
        return SavePath;
    }
    QString AskOpenPath() override
    {
        Asked << QStringLiteral("open path");
        return OpenPath;
    }

    // How many times the save-changes question was asked.
    int SaveQuestions() const { return static_cast<int>(Asked.filter(QStringLiteral("save changes ")).size()); }

    QStringList Asked;
    ESaveChoice Choice = ESaveChoice::Cancel;
    QString SavePath;
    QString OpenPath;
};
