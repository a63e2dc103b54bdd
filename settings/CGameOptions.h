// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "game/CRuleSettings.h"
#include "settings/CGamerRecord.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

class CProfile;

// The interface language `language` (0..2) names; only a profile edited by
// hand holds another, which falls back to English.
int32_t KnownLanguage(int32_t language);

// Every preference of the game and the table of best results. Filled once at
// start-up, written once at exit; everything else reads the fields at each
// use. The pictures of the skin that SkinName names live in CSkin.
class CGameOptions : public CRuleSettings
{
public:
    static constexpr int kRecordCount = 15;
    // The longest delay of an animation step in milliseconds; the Options
    // pages and Load keep every delay in 0..kLongestDelay.
    static constexpr int kLongestDelay = 2000;

    // The 18 values of "Setup" with their defaults, then the score file. A
    // Language outside 0..2 becomes English, a missing one follows the
    // system; a delay is kept in range.
    void Load(CProfile& profile);
    // Only Language, as Load reads it: without one in the profile (a first
    // start) the system's (LanguageOfLocale).
    void LoadLanguage(const CProfile& profile);
    // The three strings, the fifteen numbers, then the score file unless it
    // could not be read; returns one line for each file that could not be
    // saved (also for that one), naming it and why.
    QStringList Save(CProfile& profile) const;

    QString SkinName;
    QString GamerName;
    int32_t IconOnTray = 0;
    int32_t BossKey = 0;
    int32_t OnMusic = 0;
    QString BackgroundMusic;
    int32_t Language = 1; // 0 Russian, 1 English, 2 German
    std::array<CGamerRecord, kRecordCount> Records;
    // Why score.dat is there but could not be read, when it is. Then this
    // run's results stay in memory and the file is never written over.
    std::optional<QString> ScoreFileUnread;
    // Whether a finished game has told the player so.
    bool ScoreFileUnreadTold = false;
};
