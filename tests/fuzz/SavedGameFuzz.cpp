// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

// A saved game as the reader takes it, then the rules played on whatever
// opened, driven by clicks: bytes 0 and 1 give the length of the file part
// (little-endian), every byte after it is one click on cell (byte % 81).
#include "framework/CArchive.h"
#include "game/CGameRules.h"
#include "game/CRuleSettings.h"
#include "game/CZuvaltrinDoc.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/BoardRecorder.h"
#include "tests/support/FakeClock.h"

#include <QCoreApplication>

namespace {

CRuleSettings EverythingOn()
{
    CRuleSettings settings;
    settings.OnSound = settings.SoundSelect = settings.SoundRemove = settings.SoundMove = 1;
    settings.ShowNextStep = settings.ShowMove = 1;
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "zv-fuzz-saved-game";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    if (size < 2)
        return 0;
    const size_t fileLength = std::min<size_t>(size - 2, data[0] | (data[1] << 8));
    const QByteArray file = FuzzBytes(data + 2, fileLength);

    FakeClock clock;
    CZuvaltrinDoc doc(clock);
    doc.Random.Seed(1);
    const CRuleSettings settings = EverythingOn();
    BoardRecorder board;
    CGameRules rules(doc, settings, board, board);
    CArchive archive(file);
    try {
        doc.Serialize(archive);
    } catch (const CArchiveException&) {
        return 0;
    }
    rules.OnInitialUpdate();
    for (size_t click = 2 + fileLength; click < size; ++click) {
        const int cell = data[click] % 81;
        rules.OnLButtonDown({cell / 9, cell % 9});
        board.Take();
        ++clock.Seconds;
    }
    return 0;
}
