#pragma once

#include "framework/CView.h"
#include "game/CBoardCursor.h"

#include <cstdint>
#include <vector>

enum class BoardKey;
class CZuvaltrinDoc;
struct CRuleSettings;
class IBoardView;
struct NextBall;

// A cell in grid coordinates.
struct GridPoint
{
    int Row;
    int Col;

    bool operator==(const GridPoint&) const = default;
};

// The rules of play: selecting and moving, lines and scoring, spawning and
// the end of a game, undo, the bounce of the selected ball. They work on the
// document and draw, pause and sound only through the board view.
class CGameRules : public CView
{
public:
    CGameRules(CZuvaltrinDoc& document, const CRuleSettings& settings, IBoardView& board);
    ~CGameRules() override;

    // Starts a new or opened game: opening balls on an empty field, clock,
    // undo snapshot, music, full repaint.
    void OnInitialUpdate() override;
    // A left press on board cell (row, col), 0..8.
    void OnLButtonDown(int row, int col);
    // A key on the board. A hidden cursor first shows itself where it is;
    // then the arrows move it, Press acts as a left press on its cell, and
    // Cancel ends the selection (and shows the cursor too).
    void OnKeyDown(BoardKey key);
    // A mouse press anywhere on the view hides the cursor.
    void HideCursor();
    const CBoardCursor& Cursor() const { return TheCursor; }
    // The selected ball comes to rest and is no longer selected.
    void CancelSelection();
    void OnUndo();
    // A tick of timer 1: the next image of the bounce.
    void OnJumpTimer();
    // The bounce and the clock of the game being emptied.
    void StopTimers();

    // Draws the previews of slots 0..count-1 when they are shown.
    int DrawNextBalls(int count);
    // Shortest path of free cells from the selected ball to board (row, col);
    // with `path` given, fills it from the ball's cell to the target.
    bool FindPath(int row, int col, std::vector<GridPoint>* path);
    // Five cells of one code from grid (row, col) in direction (dcol, drow).
    bool CheckRun(int row, int col, int dcol, int drow);
    bool RemoveLines();
    // slot -1 puts a ball on the board, 0..2 reserves a cell for Next[slot].
    int PlaceRandomBall(int slot);
    void BringInNextBalls(int count);
    int AnimateMove(const std::vector<GridPoint>& path);

    int JumpTimer = 0;
    int JumpFrame = -1;
    int ClockTimer = 0;
    int JumpStep = 1;

private:
    void Select(int row, int col);
    void MoveSelectedTo(int row, int col);
    // After a move whose path was found; slot is the reservation the ball
    // took (-1 for none), removed what the move's line rule did.
    void EndTurn(int slot, bool removed);
    void KeepReservation(int slot, bool removed);
    int ReservedSlotAt(GridPoint cell) const;
    void EndSelection();
    void TakeSnapshot();
    bool MarkRuns();
    void AnimateRemoval();
    void DrawPreview(const NextBall& ball);
    void RedrawFreeCell(GridPoint cell, int code);
    // Board cell (row, col) as it looks now, so the cursor's frame follows.
    void RedrawCell(int row, int col);
    void MoveCursor(int dRow, int dCol);
    void PlayIfAllowed(int32_t eventSetting, int id);
    int32_t& CellAt(GridPoint cell);

    CZuvaltrinDoc& Doc;
    const CRuleSettings& Settings;
    IBoardView& Board;
    CBoardCursor TheCursor;
};
