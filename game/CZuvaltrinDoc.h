// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "framework/CDocument.h"
#include "game/CellCodes.h"
#include "game/CRandom.h"
#include "game/GameSnapshot.h"
#include "game/NextBall.h"

#include <cstdint>

class CArchive;
class CClock;

// The whole state of one game: the board inside its wall ring, the coming
// balls, the score, the selection, the play time and the undo snapshot. One
// document lives for the whole run; every new or opened game reuses it.
class CZuvaltrinDoc : public CDocument
{
public:
    // Seeds Random from the calendar clock, the only seeding in the program;
    // the play time is counted on `playClock`. The program counts it on a
    // clock that setting the wall clock does not move.
    CZuvaltrinDoc(const CClock& calendar, const CClock& playClock);
    // One clock for both, as tests like it.
    explicit CZuvaltrinDoc(const CClock& clock) : CZuvaltrinDoc(clock, clock) {}

    bool OnNewDocument() override;
    void DeleteContents() override;
    // Saving banks the play time. Loading reads into a temporary game,
    // checks it and only then replaces the current one; a short or
    // malformed file throws CArchiveException and changes nothing.
    void Serialize(CArchive& archive) override;

    // Banked play time plus the seconds since StartTime on the play clock;
    // a play clock that went back adds nothing.
    int64_t CurrentPlayTime() const;
    // Adds the seconds since StartTime to PlayTime and restarts the count.
    void BankPlayTime();
    // Starts a new stretch of play time now, adding nothing to PlayTime:
    // the time since the last bank or resume is not played time.
    void ResumePlayTime();

    int Cell(int gridRow, int gridCol) const { return Board[GridIndex(gridRow, gridCol)]; }
    int Cell(GridPoint cell) const { return Board[GridIndex(cell)]; }
    int32_t& CellAt(GridPoint cell) { return Board[GridIndex(cell)]; }
    // The selected ball's cell (meaningful while Selected).
    BoardPoint Selection() const { return {SelRow, SelCol}; }
    // How many of the field's cells hold `code`.
    int CountFieldCells(int code) const;

    // The calendar: seeding and the dates of results.
    const CClock& Clock() const { return TheClock; }
    const CClock& PlayClock() const { return ThePlayClock; }

    // The board, score and coming balls as they are now, and back to such a
    // moment.
    GameSnapshot TakeSnapshot() const;
    void RestoreSnapshot(const GameSnapshot& snapshot);

    int32_t Board[kGridCells];
    GameSnapshot Undo;
    int32_t RemoveMarks[kBoardCells];
    int32_t Selected = 0;
    int32_t Score = 0;
    int32_t SelCol = 0;
    int32_t SelRow = 0;
    uint32_t PlayTime = 0; // banked seconds
    int64_t StartTime = 0; // the play clock's seconds when the current stretch began
    NextBall Next[kNextBallCount];
    CRandom Random;

private:
    // All field cells free inside the wall ring.
    void ClearField();
    void Store(CArchive& archive);
    void Load(CArchive& archive);

    const CClock& TheClock;
    const CClock& ThePlayClock;
};
