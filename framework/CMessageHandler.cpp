// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CMessageHandler.h"

#include <algorithm>
#include <vector>

namespace {

// Oldest first; handlers may end in any order.
std::vector<const CMessageHandler*>& Living()
{
    static std::vector<const CMessageHandler*> handlers;
    return handlers;
}

} // namespace

CMessageHandler::CMessageHandler(ShowFunction show) : Shower(std::move(show))
{
    Living().push_back(this);
}

CMessageHandler::~CMessageHandler()
{
    std::erase(Living(), this);
}

const CMessageHandler* CMessageHandler::Newest()
{
    return Living().empty() ? nullptr : Living().back();
}
