#include "game/CGameRules.h"

#include "framework/CClock.h"
#include "game/BoardKey.h"
#include "game/CRuleSettings.h"
#include "game/CZuvaltrinDoc.h"
#include "game/IBoardView.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr int kBounceTimer = 1;
constexpr int kClockTimer = 2;
constexpr uint32_t kClockPeriod = 1000;

constexpr int kMoveSound = 208;
constexpr int kBounceSound = 210;
constexpr int kRemoveSound = 213;

constexpr int kSlotCount = 3;
constexpr int kOpeningBalls = 5;
constexpr int kRunLength = 5;

// Images of a ball's list.
constexpr int kRestingImage = 0;
constexpr int kTopOfBounce = 5;
constexpr int kFirstRemovalImage = 6;
constexpr int kLastRemovalImage = 10;
constexpr int kPreviewImage = 11;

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
    return distance[GridIndex(cell.Row, cell.Col)];
}

int At(const DistanceTable& distance, GridPoint cell)
{
    return distance[GridIndex(cell.Row, cell.Col)];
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

CGameRules::CGameRules(CZuvaltrinDoc& document, const CRuleSettings& settings, IBoardView& board)
    : Doc(document), Settings(settings), Board(board)
{
    Doc.SetView(this);
}

CGameRules::~CGameRules()
{
    Doc.SetView(nullptr);
}

int32_t& CGameRules::CellAt(GridPoint cell)
{
    return Doc.Board[GridIndex(cell.Row, cell.Col)];
}

void CGameRules::PlayIfAllowed(int32_t eventSetting, int id)
{
    if (Settings.SoundAllowed(eventSetting))
        Board.PlayWaveResource(id);
}

void CGameRules::TakeSnapshot()
{
    std::copy(std::begin(Doc.Board), std::end(Doc.Board), std::begin(Doc.UndoBoard));
    Doc.UndoScore = Doc.Score;
    std::copy(std::begin(Doc.Next), std::end(Doc.Next), std::begin(Doc.UndoNext));
}

void CGameRules::OnInitialUpdate()
{
    if (Settings.OnSound)
        Board.RestartMusic();
    Board.ShowScore(Doc.Score);
    Doc.StartTime = Doc.Clock().Now();
    Board.ShowPlayTime();
    // An opened game that holds neither a ball nor a reservation starts
    // afresh; the line rule never runs on the opening balls.
    if (Doc.CountFieldCells(CELL_EMPTY) == kBoardCells) {
        for (int i = 0; i < kOpeningBalls; ++i)
            PlaceRandomBall(-1);
        for (int slot = 0; slot < kSlotCount; ++slot)
            PlaceRandomBall(slot);
    }
    TakeSnapshot();
    TheCursor.Reset();
    ClockTimer = Board.SetTimer(kClockTimer, kClockPeriod);
    Board.RepaintAll();
}

void CGameRules::OnLButtonDown(int row, int col)
{
    const int code = Doc.Cell(row + 1, col + 1);
    if (IsBall(code))
        Select(row, col);
    else if (IsFree(code))
        MoveSelectedTo(row, col);
}

void CGameRules::OnKeyDown(BoardKey key)
{
    if (key == BoardKey::Cancel)
        CancelSelection();
    if (!TheCursor.Shown()) {
        TheCursor.SetShown(true);
        RedrawCell(TheCursor.Row(), TheCursor.Col());
        return;
    }
    switch (key) {
    case BoardKey::Left: MoveCursor(0, -1); break;
    case BoardKey::Right: MoveCursor(0, 1); break;
    case BoardKey::Up: MoveCursor(-1, 0); break;
    case BoardKey::Down: MoveCursor(1, 0); break;
    case BoardKey::Press: OnLButtonDown(TheCursor.Row(), TheCursor.Col()); break;
    case BoardKey::Cancel: break;
    }
}

void CGameRules::HideCursor()
{
    if (!TheCursor.Shown())
        return;
    TheCursor.SetShown(false);
    RedrawCell(TheCursor.Row(), TheCursor.Col());
}

void CGameRules::MoveCursor(int dRow, int dCol)
{
    const int row = TheCursor.Row();
    const int col = TheCursor.Col();
    if (!TheCursor.Move(dRow, dCol))
        return;
    RedrawCell(row, col);
    RedrawCell(TheCursor.Row(), TheCursor.Col());
}

void CGameRules::RedrawCell(int row, int col)
{
    const GridPoint cell{row + 1, col + 1};
    const int code = CellAt(cell);
    if (!IsBall(code))
        RedrawFreeCell(cell, code);
    else if (Doc.Selected && row == Doc.SelRow && col == Doc.SelCol)
        Board.DrawCell(row, col, code, std::max(JumpFrame, kRestingImage));
    else
        Board.DrawCell(row, col, code, kRestingImage);
}

void CGameRules::CancelSelection()
{
    if (!Doc.Selected)
        return;
    EndSelection();
    Board.DrawCell(Doc.SelRow, Doc.SelCol, Doc.Cell(Doc.SelRow + 1, Doc.SelCol + 1), kRestingImage);
}

void CGameRules::Select(int row, int col)
{
    if (Doc.Selected) {
        Board.KillTimer(kBounceTimer);
        Board.DrawCell(Doc.SelRow, Doc.SelCol, Doc.Cell(Doc.SelRow + 1, Doc.SelCol + 1), kRestingImage);
    }
    Doc.Selected = 1;
    Doc.SelRow = row;
    Doc.SelCol = col;
    JumpFrame = -1;
    JumpStep = 1;
    JumpTimer = Board.SetTimer(kBounceTimer, Settings.SleepJump);
}

void CGameRules::EndSelection()
{
    Board.KillTimer(kBounceTimer);
    Doc.Selected = 0;
}

void CGameRules::MoveSelectedTo(int row, int col)
{
    // Every click on a free cell retakes the snapshot, even one that moves
    // nothing.
    TakeSnapshot();
    if (!Doc.Selected)
        return;
    std::vector<GridPoint> path;
    if (!FindPath(row, col, Settings.ShowMove ? &path : nullptr))
        return;
    if (Settings.ShowMove)
        AnimateMove(path);
    else
        EndSelection();
    Doc.SetModifiedFlag(true);
    const GridPoint target{row + 1, col + 1};
    const GridPoint source{Doc.SelRow + 1, Doc.SelCol + 1};
    const int slot = ReservedSlotAt(target);
    PlayIfAllowed(Settings.SoundMove, kMoveSound);
    CellAt(target) = CellAt(source);
    CellAt(source) = CELL_EMPTY;
    if (!Settings.ShowMove) {
        Board.DrawCell(row, col, CellAt(target), kRestingImage);
        Board.DrawCell(Doc.SelRow, Doc.SelCol, CellAt(source), kRestingImage);
    }
    EndTurn(slot, RemoveLines());
}

int CGameRules::ReservedSlotAt(GridPoint cell) const
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (Doc.Next[slot].Row == cell.Row && Doc.Next[slot].Col == cell.Col)
            return slot;
    return -1;
}

bool CGameRules::FindPath(int row, int col, std::vector<GridPoint>* path)
{
    DistanceTable distance;
    for (int i = 0; i < kGridCells; ++i)
        distance[i] = IsFree(Doc.Board[i]) ? kUntouched : kBlocked;
    At(distance, {Doc.SelRow + 1, Doc.SelCol + 1}) = 0;
    const GridPoint target{row + 1, col + 1};
    if (!SpreadWaves(distance, target))
        return false;
    if (path)
        *path = WalkBack(distance, target);
    return true;
}

int CGameRules::AnimateMove(const std::vector<GridPoint>& path)
{
    Board.BeginWaitCursor();
    const int color = CellAt(path.front());
    EndSelection();
    int left = color;
    for (size_t i = 1; i < path.size(); ++i) {
        RedrawFreeCell(path[i - 1], left);
        Board.DrawCell(path[i].Row - 1, path[i].Col - 1, color, kRestingImage);
        Board.Sleep(Settings.SleepMove);
        left = CellAt(path[i]);
    }
    Board.EndWaitCursor();
    return 1;
}

// A free cell of code `code`: a reserved one shows its preview when previews
// are on, so a walk over it leaves the preview behind.
void CGameRules::RedrawFreeCell(GridPoint cell, int code)
{
    if (code != CELL_PREVIEW || !Settings.ShowNextStep) {
        Board.DrawFreeTile(cell.Row - 1, cell.Col - 1);
        return;
    }
    for (const NextBall& ball : Doc.Next)
        if (ball.Row == cell.Row && ball.Col == cell.Col)
            DrawPreview(ball);
}

void CGameRules::DrawPreview(const NextBall& ball)
{
    Board.DrawCell(ball.Row - 1, ball.Col - 1, ball.Color, kPreviewImage);
}

int CGameRules::DrawNextBalls(int count)
{
    if (Settings.ShowNextStep)
        for (int slot = 0; slot < count; ++slot)
            DrawPreview(Doc.Next[slot]);
    return 1;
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
        Doc.RemoveMarks[BoardIndex(row - 1 + k * drow, col - 1 + k * dcol)] = code + 1;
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

// Five removal images over every marked ball, then a pass that clears the
// cells; a pause after each pass.
void CGameRules::AnimateRemoval()
{
    for (int image = kFirstRemovalImage; image <= kLastRemovalImage + 1; ++image) {
        for (int row = 0; row < kBoardSize; ++row)
            for (int col = 0; col < kBoardSize; ++col) {
                const int mark = Doc.RemoveMarks[BoardIndex(row, col)];
                if (mark == 0)
                    continue;
                if (image <= kLastRemovalImage) {
                    Board.DrawCell(row, col, mark - 1, image);
                } else {
                    Board.DrawFreeTile(row, col);
                    Doc.Board[GridIndex(row + 1, col + 1)] = CELL_EMPTY;
                }
            }
        Board.Sleep(Settings.SleepExplosion);
    }
}

bool CGameRules::RemoveLines()
{
    Board.BeginWaitCursor();
    const bool found = MarkRuns();
    if (found) {
        PlayIfAllowed(Settings.SoundRemove, kRemoveSound);
        AnimateRemoval();
        // Balls of crossing runs count once, and all runs of one check
        // score together.
        const auto removed = static_cast<int>(std::count_if(std::begin(Doc.RemoveMarks), std::end(Doc.RemoveMarks),
                                                            [](int32_t mark) { return mark != 0; }));
        Doc.Score += removed * (removed - 4);
        Board.ShowScore(Doc.Score);
    }
    Board.EndWaitCursor();
    return found;
}

int CGameRules::PlaceRandomBall(int slot)
{
    const int count = Doc.CountFieldCells(CELL_EMPTY);
    if (count == 0)
        return 0;
    // Two draws per ball: first its cell, then its colour.
    int skip = RandomInRange(Doc.Random, 0, count - 1);
    GridPoint cell{1, 1};
    for (int i = 0; i < kBoardCells; ++i) {
        cell = {1 + i / kBoardSize, 1 + i % kBoardSize};
        if (CellAt(cell) == CELL_EMPTY && skip-- == 0)
            break;
    }
    const int color = RandomInRange(Doc.Random, 0, kColorCount - 1);
    if (slot < 0) {
        CellAt(cell) = color;
    } else {
        CellAt(cell) = CELL_PREVIEW;
        Doc.Next[slot] = {cell.Row, cell.Col, color};
    }
    return 1;
}

void CGameRules::BringInNextBalls(int count)
{
    // The removal images backwards, then the ball comes to rest on its cell.
    for (int image = kLastRemovalImage; image >= kFirstRemovalImage - 1; --image)
        for (int slot = 0; slot < count; ++slot) {
            const NextBall& ball = Doc.Next[slot];
            if (image >= kFirstRemovalImage) {
                Board.DrawCell(ball.Row - 1, ball.Col - 1, ball.Color, image);
            } else {
                Doc.Board[GridIndex(ball.Row, ball.Col)] = ball.Color;
                Board.DrawCell(ball.Row - 1, ball.Col - 1, ball.Color, kRestingImage);
            }
            Board.Sleep(Settings.SleepBorn);
        }
}

void CGameRules::KeepReservation(int slot, bool removed)
{
    NextBall& ball = Doc.Next[slot];
    int32_t& cell = Doc.Board[GridIndex(ball.Row, ball.Col)];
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
        DrawNextBalls(kSlotCount);
    }
    if (removed)
        return;
    BringInNextBalls(kSlotCount);
    RemoveLines();
    for (int next = 0; next < kSlotCount; ++next)
        if (!PlaceRandomBall(next)) {
            Board.CheckGameOver();
            return;
        }
    DrawNextBalls(kSlotCount);
}

void CGameRules::OnUndo()
{
    if (Doc.Selected)
        EndSelection();
    std::copy(std::begin(Doc.UndoBoard), std::end(Doc.UndoBoard), std::begin(Doc.Board));
    std::copy(std::begin(Doc.UndoNext), std::end(Doc.UndoNext), std::begin(Doc.Next));
    Doc.Score = Doc.UndoScore;
    Board.ShowScore(Doc.Score);
    Board.RepaintAll();
}

void CGameRules::OnJumpTimer()
{
    JumpFrame += JumpStep;
    Board.DrawCell(Doc.SelRow, Doc.SelCol, Doc.Cell(Doc.SelRow + 1, Doc.SelCol + 1), JumpFrame);
    if (JumpFrame == kTopOfBounce)
        JumpStep = -1;
    if (JumpFrame == kRestingImage) {
        PlayIfAllowed(Settings.SoundSelect, kBounceSound);
        JumpStep = 1;
    }
}

void CGameRules::StopTimers()
{
    if (JumpTimer)
        Board.KillTimer(kBounceTimer);
    if (ClockTimer)
        Board.KillTimer(kClockTimer);
}
