// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CheckGameOver.h"

#include "framework/CClock.h"
#include "framework/InterfaceLanguage.h"
#include "framework/Messages.h"
#include "game/CZuvaltrinDoc.h"
#include "game/FormatPlayTime.h"
#include "resources/ResourceIds.h"
#include "settings/CGameEndPrompts.h"
#include "settings/CGameOptions.h"
#include "settings/CGamerRecord.h"
#include "settings/ScoreFile.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <utility>

namespace {

// "05,March, 2001": English month names whatever the user's locale.
QString FormatRecordDate(int64_t seconds)
{
    const QDate date = QDateTime::fromSecsSinceEpoch(seconds).date();
    return QStringLiteral("%1,%2, %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(QLocale::c().monthName(date.month()))
        .arg(date.year());
}

// The lowest-numbered slot among those with the lowest score.
CGamerRecord& WeakestRecord(CGameOptions& options)
{
    return *std::min_element(options.Records.begin(), options.Records.end(),
                             [](const CGamerRecord& a, const CGamerRecord& b) { return a.Score < b.Score; });
}

// True when the result beat the weakest entry and took its place.
bool EnterResult(const CZuvaltrinDoc& document, CGameOptions& options, const QString& gameTime)
{
    CGamerRecord& weakest = WeakestRecord(options);
    if (document.Score <= weakest.Score)
        return false;
    weakest.Name = options.GamerName;
    weakest.Score = document.Score;
    weakest.GameTime = gameTime;
    weakest.Date = FormatRecordDate(document.Clock().Now());
    return true;
}

// A table that could not be read is never written over: the first result
// entered into it says that it lasts only until the game is closed.
void TellIfResultNotKept(CGameOptions& options)
{
    if (!options.ScoreFileUnread || std::exchange(options.ScoreFileUnreadTold, true))
        return;
    ShowMessage(LoadMessage(StringId::ScoreResultNotKept).arg(ScoreFilePath()));
}

} // namespace

void CheckGameOver(CZuvaltrinDoc& document, CGameOptions& options, CGameEndPrompts& prompts,
                   const std::function<void()>& issueNewGame)
{
    const QString gameTime = FormatPlayTime(document.CurrentPlayTime());
    // A cell reserved for a coming ball counts as taken.
    if (document.CountFieldCells(CELL_EMPTY) > 0)
        return;
    // Also a name left unconfirmed at a signal goes into the table and the
    // profile alike.
    QString name = CGamerRecord::StorableName(options.GamerName);
    if (prompts.AskPlayerName(name, document.Score)) {
        options.GamerName = name;
        if (EnterResult(document, options, gameTime))
            TellIfResultNotKept(options);
        prompts.ShowBestPlayers();
    }
    document.SetModifiedFlag(false);
    issueNewGame();
}
