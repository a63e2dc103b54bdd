// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QLineF>
#include <QPolygonF>

#include <vector>

// How a ball breaks: shards that cover the unit disc (a little beyond its
// edge, so the soft rim goes with them) and the cracks between them.
class CShatterPattern
{
public:
    CShatterPattern();

    const std::vector<QPolygonF>& Shards() const { return ShardList; }
    const std::vector<QLineF>& Cracks() const { return CrackList; }

private:
    std::vector<QPolygonF> ShardList;
    std::vector<QLineF> CrackList;
};
