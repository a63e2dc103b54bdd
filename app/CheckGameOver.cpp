#include "app/CheckGameOver.h"

#include "framework/CClock.h"
#include "game/CZuvaltrinDoc.h"
#include "game/FormatPlayTime.h"
#include "settings/CGameEndPrompts.h"
#include "settings/CGameOptions.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace {

// "05,March, 2001": English month names whatever the user's locale.
QString FormatRecordDate(int64_t seconds)
{
    const QDate date = QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime).date();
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

void EnterResult(const CZuvaltrinDoc& document, CGameOptions& options, const QString& gameTime)
{
    CGamerRecord& weakest = WeakestRecord(options);
    if (document.Score <= weakest.Score)
        return;
    weakest.Name = options.GamerName;
    weakest.Score = document.Score;
    weakest.GameTime = gameTime;
    weakest.Date = FormatRecordDate(document.Clock().Now());
}

} // namespace

void CheckGameOver(CZuvaltrinDoc& document, CGameOptions& options, CGameEndPrompts& prompts,
                   const std::function<void()>& issueNewGame)
{
    const QString gameTime = FormatPlayTime(document.CurrentPlayTime());
    // A cell reserved for a coming ball counts as taken.
    if (document.CountFieldCells(CELL_EMPTY) > 0)
        return;
    QString name = options.GamerName;
    if (prompts.AskPlayerName(name)) {
        options.GamerName = name;
        EnterResult(document, options, gameTime);
        prompts.ShowBestPlayers();
    }
    document.SetModifiedFlag(false);
    issueNewGame();
}
