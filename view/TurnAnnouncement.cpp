// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "view/TurnAnnouncement.h"

#include "framework/Resources.h"
#include "game/TurnOutcome.h"
#include "resources/ResourceIds.h"

#include <QStringList>

// Builds the news from up to two parts; with neither, the join is empty, which ShowTurnOutcome
// takes as nothing to say.
QString TurnAnnouncement(const TurnOutcome& outcome, int score, int language)
{
    QStringList parts;
    if (outcome.Arrived > 0)
        parts << LoadLanguageString(StringId::BallsArrived, language).arg(outcome.Arrived);
    if (outcome.Removed > 0)
        parts << LoadLanguageString(StringId::BallsRemoved, language).arg(outcome.Removed).arg(score);
    // The separator appears only between two parts, so one part stands alone.
    return parts.join(QStringLiteral(", "));
}
