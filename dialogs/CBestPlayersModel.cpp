// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CBestPlayersModel.h"

#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"

#include <algorithm>
#include <numeric>

// Presents the records of the settings as a sorted table without moving them: the constructor
// fills Slots with 0, 1, 2 and so on, sorts those numbers by score, and data() goes from a row
// through Slots to its record. Records are read through the reference at each request, so the
// settings must outlive the model. Order and headers are fixed at construction: a score changed
// later shows its new value in its old row.
CBestPlayersModel::CBestPlayersModel(const CGameOptions& options, int language, QObject* parent)
    : QAbstractTableModel(parent), Options(options), SpokenLanguage(language), Slots(CGameOptions::kRecordCount)
{
    for (const int base :
         {StringId::PlayerColumn, StringId::ScoreColumn, StringId::DateColumn, StringId::GameTimeColumn})
        Headers << LoadString(ForLanguage(base, language));
    std::iota(Slots.begin(), Slots.end(), 0);
    // Equal scores keep their slot order.
    std::stable_sort(Slots.begin(), Slots.end(),
                     [this](int a, int b) { return Options.Records[a].Score > Options.Records[b].Score; });
}

int CBestPlayersModel::rowCount(const QModelIndex& parent) const
{
    // Only the invalid root index has rows. A cell passed as parent answers 0, since the cells of
    // a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(Slots.size());
}

int CBestPlayersModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString CBestPlayersModel::Text(const CGamerRecord& record, int column) const
{
    switch (column) {
    case Player: return record.Name;
    // Padded to six places: 1234 gets two blanks in front, and a number longer than six digits is
    // not cut.
    case Score: return QString::asprintf("%6i", record.Score);
    case Date: return record.Date;
    case GameTime: return record.GameTime;
    default: return {};
    }
}

// A screen reader hears a row from its first cell: the place and then the
// whole entry, or that the place is still empty; the other cells of an
// empty row say nothing.
QString CBestPlayersModel::SpokenText(int row, int column) const
{
    const CGamerRecord& record = Options.Records[Slots[row]];
    const bool empty = record == CGamerRecord{};
    if (column != Player)
        return empty ? QStringLiteral(" ") : Text(record, column).trimmed();
    const QString place = QString::number(row + 1);
    if (empty)
        return LoadLanguageString(StringId::EmptyRecord, SpokenLanguage).arg(place);
    // One arg() call with all five texts replaces the markers in a single pass, so a player named
    // "%2" can't be taken for a marker, as it could be in chained calls.
    return LoadLanguageString(StringId::RecordSummary, SpokenLanguage)
        .arg(place, record.Name, Text(record, Score).trimmed(), record.GameTime.trimmed(), record.Date);
}

QVariant CBestPlayersModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::AccessibleTextRole)
        return SpokenText(index.row(), index.column());
    if (role != Qt::DisplayRole)
        return {};
    return Text(Options.Records[Slots[index.row()]], index.column());
}

QVariant CBestPlayersModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Sections outside Headers go to the base class, which keeps the index below in range.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= Headers.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return Headers[section];
}
