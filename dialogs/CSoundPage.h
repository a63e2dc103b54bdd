// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "controls/CSkinButton.h"
#include "dialogs/CEllipsisLabel.h"
#include "framework/CPropertyPage.h"

#include <QString>

class CGameOptions;

// The Sound page of the Options sheet: the event sounds, the music switch
// and the music file. The page keeps its own copy of the music path; the
// settings get it when the page's data is saved.
class CSoundPage : public CPropertyPage
{
    Q_OBJECT

public:
    explicit CSoundPage(CGameOptions& options, QWidget* parent = nullptr);

    const QString& MusicFile() const { return ChosenMusicFile; }
    const CEllipsisLabel& FileLabel() const { return MusicFileLabel; }
    // The browse button: a chosen file becomes the page's music path.
    void OnBrowse();
    void ShowMusicFile();

    // The music filter of the resources ("text|pattern|...||") as a file
    // chooser wants it.
    static QStringList FileFilters(const QString& filter);

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
    // The file chooser, starting at `musicFile`; empty when it is cancelled.
    virtual QString AskMusicFile(const QString& musicFile);

private:
    CGameOptions& Options;
    QString ChosenMusicFile;
    CEllipsisLabel MusicFileLabel;
    CSkinButton BrowseButton;
};
