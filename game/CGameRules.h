// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "framework/CView.h"
#include "game/BoardPoint.h"
#include "game/CBoardCursor.h"
#include "game/TurnOutcome.h"

#include <cstdint>
#include <vector>

enum class EBoardKey;
class CZuvaltrinDoc;
struct CRuleSettings;
class IBoardView;
class IGameEvents;
struct NextBall;

// The rules of play: selecting and moving, lines and scoring, spawning and
// the end of a game, undo, the bounce of the selected ball. They work on the
// document and draw, pause and sound only through the board view.
class CGameRules : public CView
{
public:
    CGameRules(CZuvaltrinDoc& document, const CRuleSettings& settings, IBoardView& board, IGameEvents& events);
    ~CGameRules() override;

    // Starts a new or opened game: opening balls on an empty field, clock,
    // undo snapshot, music, full repaint.
    void OnInitialUpdate() override;
    // The bounce and the clock of the game being emptied stop.
    void OnContentsDeleted() override;
    void OnLButtonDown(BoardPoint cell);
    // A key on the board. A hidden cursor first shows itself where it is;
    // then the arrows move it, Press acts as a left press on its cell, and
    // Cancel ends the selection (and shows the cursor too).
    void OnKeyDown(EBoardKey key);
    // A mouse press anywhere on the view hides the cursor.
    void HideCursor();
    const CBoardCursor& Cursor() const { return TheCursor; }
    // The selected ball comes to rest and is no longer selected.
    void CancelSelection();
    void OnUndo();
    // A tick of timer 1: the next image of the bounce.
    void OnJumpTimer();

    // Draws the previews of slots 0..count-1 when they are shown.
    void DrawNextBalls(int count);
    // Shortest path of free cells from the selected ball to `target`; with
    // `path` given, fills it from the ball's cell to the target.
    bool FindPath(BoardPoint target, std::vector<GridPoint>* path);
    // Five cells of one code from grid (row, col) in direction (dcol, drow).
    bool CheckRun(int row, int col, int dcol, int drow);
    bool RemoveLines();
    // slot -1 puts a ball on the board, 0..2 reserves a cell for Next[slot].
    // False when no cell is free.
    bool PlaceRandomBall(int slot);
    void BringInNextBalls(int count);
    void AnimateMove(const std::vector<GridPoint>& path);

private:
    void Select(BoardPoint cell);
    void MoveSelectedTo(BoardPoint target);
    // After a move whose path was found; slot is the reservation the ball
    // took (-1 for none), removed what the move's line rule did.
    void EndTurn(int slot, bool removed);
    void KeepReservation(int slot, bool removed);
    int ReservedSlotAt(GridPoint cell) const;
    void EndSelection();
    void TakeSnapshot();
    bool MarkRuns();
    // True once the removed balls have left the document.
    bool AnimateRemoval();
    // The view's pause. Once one is cut short because the program is
    // ending, no other follows: the turn stops where it is and the document
    // stays as it stands.
    bool Pause(uint32_t milliseconds);
    void DrawPreview(const NextBall& ball);
    void RedrawFreeCell(GridPoint cell, int code);
    // `cell` as it looks now, so the cursor's frame follows.
    void RedrawCell(BoardPoint cell);
    void MoveCursor(int dRow, int dCol);
    void RestSelectedBall();
    void PlayIfAllowed(int32_t eventSetting, int id);

    CZuvaltrinDoc& Doc;
    const CRuleSettings& Settings;
    IBoardView& Board;
    IGameEvents& Events;
    // The bounce: its timer, the picture shown and the way it runs (+1 up,
    // -1 down).
    int JumpTimer = 0;
    int JumpFrame = -1;
    int JumpStep = 1;
    int ClockTimer = 0;
    bool Halted = false;
    CBoardCursor TheCursor;
    // The move being played, from the ball leaving its cell.
    TurnOutcome Turn;
};
