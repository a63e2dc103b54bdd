// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "settings/CGamerRecord.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <array>
#include <vector>

class CGameOptions;

// The table of best results as the list shows it: one row per slot, highest
// score first, the texts made when the list asks for them.
class CBestPlayersModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum EColumn { Player, Score, Date, GameTime, ColumnCount };

    CBestPlayersModel(const CGameOptions& options, int language, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The slot of the table that row `row` shows.
    int Slot(int row) const { return Slots[row]; }

private:
    QString Text(const CGamerRecord& record, int column) const;
    QString SpokenText(int row, int column) const;

    const CGameOptions& Options;
    int SpokenLanguage;
    std::vector<int> Slots;
    QStringList Headers;
};
