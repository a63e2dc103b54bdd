// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QString>

#include <cstdint>

// "hhh:mm:ss" as the time display shows it: 307 gives "  0:05:07".
QString FormatPlayTime(int64_t seconds);
