// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CBestPlayersModel.h"

#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"

#include <algorithm>
#include <numeric>

CBestPlayersModel::CBestPlayersModel(const CGameOptions& options, int language, QObject* parent)
    : QAbstractTableModel(parent), Options(options), Slots(CGameOptions::kRecordCount)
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
    case Score: return QString::asprintf("%6i", record.Score);
    case Date: return record.Date;
    case GameTime: return record.GameTime;
    default: return {};
    }
}

QVariant CBestPlayersModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return Text(Options.Records[Slots[index.row()]], index.column());
}

QVariant CBestPlayersModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= Headers.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return Headers[section];
}
