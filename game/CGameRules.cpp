// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "game/CGameRules.h"

#include "framework/CClock.h"
#include "game/EBoardKey.h"
#include "game/CRuleSettings.h"
#include "game/CZuvaltrinDoc.h"
#include "game/IBoardView.h"
#include "game/IGameEvents.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

namespace {

constexpr uint32_t kClockPeriod = 1000;

constexpr int kOpeningBalls = 5;
constexpr int kRunLength = 5;
// Scoring saturates rather than wrapping past the largest score a file holds.
constexpr int64_t kHighestScore = std::numeric_limits<int32_t>::max();

struct Offset
{
    int DRow;
    int DCol;
};

// The wave spreads right, left, up, down; the walk back from the target
// prefers left, down, right, up, which picks one of several shortest paths.
constexpr Offset kWaveOrder[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
constexpr Offset kBacktrackOrder[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
// Every run is looked for from both of its ends.
constexpr Offset kRunDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

// Distances of the path search: a free cell no wave has reached yet, and a
// ball or the wall ring.
constexpr int kUntouched = -2;
constexpr int kBlocked = -1;
using DistanceTable = std::array<int, kGridCells>;

GridPoint Neighbour(GridPoint cell, Offset offset)
{
    return {cell.Row + offset.DRow, cell.Col + offset.DCol};
}

int& At(DistanceTable& distance, GridPoint cell)
{
    return distance[GridIndex(cell)];
}

int At(const DistanceTable& distance, GridPoint cell)
{
    return distance[GridIndex(cell)];
}

// A cell that gets its distance in one wave is expanded only in the next,
// so every distance is the length of a shortest path. The wall ring keeps
// the neighbours of field cells inside the grid.
bool SpreadWaves(DistanceTable& distance, GridPoint target)
{
    for (int wave = 1;; ++wave) {
        bool changed = false;
        for (int row = 1; row <= kBoardSize; ++row)
            for (int col = 1; col <= kBoardSize; ++col) {
                if (At(distance, {row, col}) != wave - 1)
                    continue;
                for (const Offset offset : kWaveOrder) {
                    const GridPoint next = Neighbour({row, col}, offset);
                    if (At(distance, next) != kUntouched)
                        continue;
                    At(distance, next) = wave;
                    changed = true;
                    if (next == target)
                        return true;
                }
            }
        if (!changed)
            return false;
    }
}

// From the target back to the ball's cell (distance 0); the result runs
// from the ball to the target.
std::vector<GridPoint> WalkBack(const DistanceTable& distance, GridPoint target)
{
    std::vector<GridPoint> path{target};
    GridPoint current = target;
    while (At(distance, current) != 0) {
        const int wanted = At(distance, current) - 1;
        for (const Offset offset : kBacktrackOrder) {
            const GridPoint next = Neighbour(current, offset);
            if (At(distance, next) == wanted) {
                current = next;
                break;
            }
        }
        path.push_back(current);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace

CGameRules::CGameRules(CZuvaltrinDoc& document, const CRuleSettings& settings, IBoardView& board, IGameEvents& events)
    : Doc(document), Settings(settings), Board(board), Events(events)
{
    Doc.SetView(this);
}

CGameRules::~CGameRules()
{
    Doc.SetView(nullptr);
}

void CGameRules::PlayIfAllowed(int32_t eventSetting, int id)
{
    if (Settings.SoundAllowed(eventSetting))
        Board.PlayWaveResource(id);
}

void CGameRules::TakeSnapshot()
{
    Doc.Undo = Doc.TakeSnapshot();
}

void CGameRules::OnInitialUpdate()
{
    if (Settings.OnSound)
        Events.RestartMusic();
    Board.ShowScore(Doc.Score);
    Doc.ResumePlayTime();
    Board.ShowPlayTime();
    // An opened game that holds neither a ball nor a reservation starts
    // afresh; the line rule never runs on the opening balls.
    if (Doc.CountFieldCells(CELL_EMPTY) == kBoardCells) {
        for (int i = 0; i < kOpeningBalls; ++i)
            PlaceRandomBall(-1);
        for (int slot = 0; slot < kNextBallCount; ++slot)
            PlaceRandomBall(slot);
    }
    TakeSnapshot();
    TheCursor.Reset();
    ClockTimer = Board.SetTimer(TimerId::PlayClock, kClockPeriod);
    Board.RepaintAll();
}

void CGameRules::OnLButtonDown(BoardPoint cell)
{
    // The keys go on from where the player last acted.
    TheCursor.Place(cell);
    const int code = Doc.Cell(ToGrid(cell));
    if (IsBall(code))
        Select(cell);
    else if (IsFree(code))
        MoveSelectedTo(cell);
}

void CGameRules::OnKeyDown(EBoardKey key)
{
    if (key == EBoardKey::Cancel)
        CancelSelection();
    if (!TheCursor.Shown()) {
        TheCursor.SetShown(true);
        RedrawCell(TheCursor.Cell());
        return;
    }
    switch (key) {
    case EBoardKey::Left: MoveCursor(0, -1); break;
    case EBoardKey::Right: MoveCursor(0, 1); break;
    case EBoardKey::Up: MoveCursor(-1, 0); break;
    case EBoardKey::Down: MoveCursor(1, 0); break;
    case EBoardKey::Press: OnLButtonDown(TheCursor.Cell()); break;
    case EBoardKey::Cancel: break;
    }
}

void CGameRules::HideCursor()
{
    if (!TheCursor.Shown())
        return;
    TheCursor.SetShown(false);
    RedrawCell(TheCursor.Cell());
}

void CGameRules::MoveCursor(int dRow, int dCol)
{
    const BoardPoint left = TheCursor.Cell();
    if (!TheCursor.Move(dRow, dCol))
        return;
    RedrawCell(left);
    RedrawCell(TheCursor.Cell());
}

void CGameRules::RedrawCell(BoardPoint cell)
{
    const int code = Doc.Cell(ToGrid(cell));
    if (!IsBall(code))
        RedrawFreeCell(ToGrid(cell), code);
    else if (Doc.Selected && cell == Doc.Selection())
        Board.DrawCell(cell, code, std::max(JumpFrame, int{BallImage::Resting}));
    else
        Board.DrawCell(cell, code, BallImage::Resting);
}

void CGameRules::CancelSelection()
{
    if (!Doc.Selected)
        return;
    EndSelection();
    RestSelectedBall();
}

void CGameRules::RestSelectedBall()
{
    const BoardPoint selection = Doc.Selection();
    Board.DrawCell(selection, Doc.Cell(ToGrid(selection)), BallImage::Resting);
}

void CGameRules::Select(BoardPoint cell)
{
    if (Doc.Selected) {
        Board.KillTimer(TimerId::Bounce);
        RestSelectedBall();
    }
    Doc.Selected = 1;
    Doc.SelRow = cell.Row;
    Doc.SelCol = cell.Col;
    JumpFrame = -1;
    JumpStep = 1;
    JumpTimer = Board.SetTimer(TimerId::Bounce, Settings.SleepJump);
}

void CGameRules::EndSelection()
{
    Board.KillTimer(TimerId::Bounce);
    Doc.Selected = 0;
}

void CGameRules::MoveSelectedTo(BoardPoint target)
{
    // Every click on a free cell retakes the snapshot, even one that moves
    // nothing.
    TakeSnapshot();
    if (!Doc.Selected)
        return;
    std::vector<GridPoint> path;
    if (!FindPath(target, Settings.ShowMove ? &path : nullptr))
        return;
    if (Settings.ShowMove)
        AnimateMove(path);
    else
        EndSelection();
    if (Halted)
        return; // the ball is still where it was in the document
    Doc.SetModifiedFlag(true);
    const BoardPoint source = Doc.Selection();
    int32_t& to = Doc.CellAt(ToGrid(target));
    int32_t& from = Doc.CellAt(ToGrid(source));
    const int slot = ReservedSlotAt(ToGrid(target));
    PlayIfAllowed(Settings.SoundMove, SoundId::Move);
    Turn = {};
    to = from;
    from = CELL_EMPTY;
    if (!Settings.ShowMove) {
        Board.DrawCell(target, to, BallImage::Resting);
        Board.DrawCell(source, from, BallImage::Resting);
    }
    EndTurn(slot, RemoveLines());
}

int CGameRules::ReservedSlotAt(GridPoint cell) const
{
    for (int slot = 0; slot < kNextBallCount; ++slot)
        if (Doc.Next[slot].Cell() == cell)
            return slot;
    return -1;
}

bool CGameRules::FindPath(BoardPoint target, std::vector<GridPoint>* path)
{
    DistanceTable distance;
    for (int i = 0; i < kGridCells; ++i)
        distance[i] = IsFree(Doc.Board[i]) ? kUntouched : kBlocked;
    At(distance, ToGrid(Doc.Selection())) = 0;
    if (!SpreadWaves(distance, ToGrid(target)))
        return false;
    if (path)
        *path = WalkBack(distance, ToGrid(target));
    return true;
}

void CGameRules::AnimateMove(const std::vector<GridPoint>& path)
{
    Board.BeginWaitCursor();
    const int color = Doc.Cell(path.front());
    EndSelection();
    int left = color;
    for (size_t i = 1; i < path.size(); ++i) {
        RedrawFreeCell(path[i - 1], left);
        Board.DrawCell(ToBoard(path[i]), color, BallImage::Resting);
        if (!Pause(Settings.SleepMove))
            break;
        left = Doc.Cell(path[i]);
    }
    Board.EndWaitCursor();
}

// A free cell of code `code`: a reserved one shows its preview when previews
// are on, so a walk over it leaves the preview behind.
void CGameRules::RedrawFreeCell(GridPoint cell, int code)
{
    if (code != CELL_PREVIEW || !Settings.ShowNextStep) {
        Board.DrawFreeTile(ToBoard(cell));
        return;
    }
    for (const NextBall& ball : Doc.Next)
        if (ball.Cell() == cell)
            DrawPreview(ball);
}

void CGameRules::DrawPreview(const NextBall& ball)
{
    Board.DrawCell(ToBoard(ball.Cell()), ball.Color, BallImage::Preview);
}

void CGameRules::DrawNextBalls(int count)
{
    if (Settings.ShowNextStep)
        for (int slot = 0; slot < count; ++slot)
            DrawPreview(Doc.Next[slot]);
}

bool CGameRules::CheckRun(int row, int col, int dcol, int drow)
{
    const int code = Doc.Cell(row, col);
    for (int k = 1; k < kRunLength; ++k) {
        const int next = Doc.Cell(row + k * drow, col + k * dcol);
        // The wall ring stops every walk before it leaves the grid; empty
        // cells never make a run, not even five of them.
        if (next == CELL_WALL || next == CELL_EMPTY || next != code)
            return false;
    }
    for (int k = 0; k < kRunLength; ++k)
        Doc.RemoveMarks[BoardIndex(ToBoard({row + k * drow, col + k * dcol}))] = code + 1;
    return true;
}

bool CGameRules::MarkRuns()
{
    std::fill(std::begin(Doc.RemoveMarks), std::end(Doc.RemoveMarks), 0);
    bool found = false;
    for (int row = 1; row <= kBoardSize; ++row)
        for (int col = 1; col <= kBoardSize; ++col) {
            if (Doc.Cell(row, col) == CELL_EMPTY)
                continue;
            for (const Offset direction : kRunDirections)
                found = CheckRun(row, col, direction.DCol, direction.DRow) || found;
        }
    return found;
}

bool CGameRules::Pause(uint32_t milliseconds)
{
    Halted = Halted || !Board.Sleep(milliseconds);
    return !Halted;
}

// Five removal images over every marked ball, then a pass that clears the
// cells; a pause after each pass.
bool CGameRules::AnimateRemoval()
{
    for (int image = BallImage::FirstRemoval; image <= BallImage::LastRemoval + 1; ++image) {
        for (int row = 0; row < kBoardSize; ++row)
            for (int col = 0; col < kBoardSize; ++col) {
                const BoardPoint cell{row, col};
                const int mark = Doc.RemoveMarks[BoardIndex(cell)];
                if (mark == 0)
                    continue;
                if (image <= BallImage::LastRemoval) {
                    Board.DrawCell(cell, mark - 1, image);
                } else {
                    Board.DrawFreeTile(cell);
                    Doc.CellAt(ToGrid(cell)) = CELL_EMPTY;
                }
            }
        if (!Pause(Settings.SleepExplosion))
            return image > BallImage::LastRemoval;
    }
    return true;
}

bool CGameRules::RemoveLines()
{
    Board.BeginWaitCursor();
    const bool found = MarkRuns();
    if (found) {
        PlayIfAllowed(Settings.SoundRemove, SoundId::Remove);
        if (!AnimateRemoval()) {
            Board.EndWaitCursor();
            return found; // the balls are still on the board, unscored
        }
        // Balls of crossing runs count once, and all runs of one check
        // score together.
        const auto removed = static_cast<int>(std::count_if(std::begin(Doc.RemoveMarks), std::end(Doc.RemoveMarks),
                                                            [](int32_t mark) { return mark != 0; }));
        Doc.Score = static_cast<int32_t>(std::min(kHighestScore, int64_t{Doc.Score} + removed * (removed - 4)));
        Turn.Removed += removed;
        Board.ShowScore(Doc.Score);
    }
    Board.EndWaitCursor();
    return found;
}

bool CGameRules::PlaceRandomBall(int slot)
{
    const int count = Doc.CountFieldCells(CELL_EMPTY);
    if (count == 0)
        return false;
    // Two draws per ball: first its cell, then its colour.
    int skip = RandomInRange(Doc.Random, 0, count - 1);
    GridPoint cell{1, 1};
    for (int i = 0; i < kBoardCells; ++i) {
        cell = ToGrid({i / kBoardSize, i % kBoardSize});
        if (Doc.Cell(cell) == CELL_EMPTY && skip-- == 0)
            break;
    }
    const int color = RandomInRange(Doc.Random, 0, kColorCount - 1);
    if (slot < 0) {
        Doc.CellAt(cell) = color;
    } else {
        Doc.CellAt(cell) = CELL_PREVIEW;
        Doc.Next[slot] = {cell.Row, cell.Col, color};
    }
    return true;
}

void CGameRules::BringInNextBalls(int count)
{
    // The removal images backwards, then the ball comes to rest on its cell.
    for (int image = BallImage::LastRemoval; image >= BallImage::FirstRemoval - 1; --image)
        for (int slot = 0; slot < count; ++slot) {
            const NextBall& ball = Doc.Next[slot];
            const BoardPoint cell = ToBoard(ball.Cell());
            if (image >= BallImage::FirstRemoval) {
                Board.DrawCell(cell, ball.Color, image);
            } else {
                Doc.CellAt(ball.Cell()) = ball.Color;
                ++Turn.Arrived;
                Board.DrawCell(cell, ball.Color, BallImage::Resting);
            }
            if (!Pause(Settings.SleepBorn))
                return;
        }
}

void CGameRules::KeepReservation(int slot, bool removed)
{
    NextBall& ball = Doc.Next[slot];
    int32_t& cell = Doc.CellAt(ball.Cell());
    // The ball that took the cell left in a line: the coming ball keeps it.
    if (cell == CELL_EMPTY && removed) {
        cell = CELL_PREVIEW;
        return;
    }
    // Otherwise the coming ball keeps its colour on another cell; the cell
    // the moved ball left is free, so there is always one.
    const int color = ball.Color;
    PlaceRandomBall(slot);
    ball.Color = color;
}

void CGameRules::EndTurn(int slot, bool removed)
{
    if (slot >= 0) {
        KeepReservation(slot, removed);
        DrawNextBalls(kNextBallCount);
    }
    if (Halted)
        return;
    if (removed) {
        Board.ShowTurnOutcome(Turn);
        return;
    }
    BringInNextBalls(kNextBallCount);
    if (Halted)
        return;
    RemoveLines();
    if (Halted)
        return;
    Board.ShowTurnOutcome(Turn);
    for (int next = 0; next < kNextBallCount; ++next)
        if (!PlaceRandomBall(next)) {
            Events.CheckGameOver();
            return;
        }
    DrawNextBalls(kNextBallCount);
}

void CGameRules::OnUndo()
{
    if (Doc.Selected)
        EndSelection();
    Doc.RestoreSnapshot(Doc.Undo);
    Board.ShowScore(Doc.Score);
    Board.RepaintAll();
}

void CGameRules::OnJumpTimer()
{
    JumpFrame += JumpStep;
    const BoardPoint selection = Doc.Selection();
    Board.DrawCell(selection, Doc.Cell(ToGrid(selection)), JumpFrame);
    if (JumpFrame == BallImage::TopOfBounce)
        JumpStep = -1;
    if (JumpFrame == BallImage::Resting) {
        PlayIfAllowed(Settings.SoundSelect, SoundId::Bounce);
        JumpStep = 1;
    }
}

void CGameRules::OnContentsDeleted()
{
    if (JumpTimer)
        Board.KillTimer(TimerId::Bounce);
    if (ClockTimer)
        Board.KillTimer(TimerId::PlayClock);
}
