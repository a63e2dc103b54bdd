// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

// The score table as read from any bytes, written and read again: the
// second reading must give the same table.
#include "settings/CGameOptions.h"
#include "settings/CGamerRecord.h"
#include "settings/ScoreFile.h"
#include "tests/fuzz/FuzzTarget.h"

#include <array>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::array<CGamerRecord, CGameOptions::kRecordCount> read;
    ReadScoreTable(FuzzBytes(data, size), read);
    const QByteArray written = ScoreTableBytes(read);
    std::array<CGamerRecord, CGameOptions::kRecordCount> again;
    ReadScoreTable(written, again);
    for (size_t slot = 0; slot < read.size(); ++slot) {
        const CGamerRecord& a = read[slot];
        const CGamerRecord& b = again[slot];
        if (a.Name != b.Name || a.Score != b.Score || a.Date != b.Date || a.GameTime != b.GameTime)
            std::abort();
    }
    if (ScoreTableBytes(again) != written)
        std::abort();
    return 0;
}
