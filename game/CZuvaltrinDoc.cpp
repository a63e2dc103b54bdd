// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "game/CZuvaltrinDoc.h"

#include "framework/CArchive.h"
#include "framework/CClock.h"
#include "framework/InterfaceLanguage.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <iterator>

namespace {

// Keeps the state of one game: the walled grid, score, play time, coming balls and the single undo
// snapshot. The rules change this state directly, while the document clears it for a new game,
// writes it to an archive and reads it back. Loading goes through a separate SavedGame that must
// pass validation before the running game is touched. Play time is a banked total plus the stretch
// since StartTime, so ResumePlayTime has to run once a game begins.
constexpr int kDocumentNameField = 1;

// A saved game as read, before it may replace the running one.
struct SavedGame
{
    int32_t Score = 0;
    int32_t Board[kGridCells] = {};
    uint32_t PlayTime = 0;
    NextBall Next[kNextBallCount] = {};
};

bool OnRing(int row, int col)
{
    return row == 0 || col == 0 || row == kGridSize - 1 || col == kGridSize - 1;
}

bool IsFieldCode(int code)
{
    return IsBall(code) || code == CELL_EMPTY || code == CELL_PREVIEW;
}

QString CellProblem(int row, int col, int code)
{
    const QString cell = LoadMessage(StringId::CellName).arg(row).arg(col);
    // The ring must hold walls and the field must not: the line search in the rules relies on the
    // ring to stop before it leaves the grid.
    if (OnRing(row, col)) {
        if (code != CELL_WALL)
            return LoadMessage(StringId::WallCellHolds).arg(cell).arg(code).arg(CELL_WALL);
    } else if (code == CELL_WALL) {
        return LoadMessage(StringId::WallCodeInField).arg(cell).arg(code);
    } else if (!IsFieldCode(code)) {
        return LoadMessage(StringId::UnknownCellCode).arg(cell).arg(code);
    }
    return {};
}

// What a coming ball holds, in the order of the names from ComingBallFields.
enum class EComingBallField { Row, Column, Colour };

QString OutOfRange(int slot, EComingBallField field, int value, int first, int last)
{
    if (value >= first && value <= last)
        return {};
    // Names are grouped by field, Language::Count ids each, so Column, with value 1, starts at
    // ComingBallFields + Language::Count.
    const QString name = LoadMessage(StringId::ComingBallFields + Language::Count * static_cast<int>(field));
    return LoadMessage(StringId::ComingBallOutOfRange).arg(slot + 1).arg(name).arg(value).arg(first).arg(last);
}

QString NextBallProblem(int slot, const NextBall& ball)
{
    // All three checks run before the loop starts; the first text that is not empty wins, so a bad
    // row is reported ahead of a bad column or colour.
    for (const QString& problem : {OutOfRange(slot, EComingBallField::Row, ball.Row, 1, kBoardSize),
                                   OutOfRange(slot, EComingBallField::Column, ball.Col, 1, kBoardSize),
                                   OutOfRange(slot, EComingBallField::Colour, ball.Color, 0, kColorCount - 1)})
        if (!problem.isEmpty())
            return problem;
    return {};
}

// The score only grows from zero; a negative one was never played.
void ValidateScore(int32_t score)
{
    if (score < 0)
        throw CArchiveException(LoadMessage(StringId::NegativeScore).arg(score).toStdString());
}

// Drawing a board outside the data model would address pictures that do
// not exist, so such a file is refused with the first value that is wrong.
void Validate(const SavedGame& game)
{
    ValidateScore(game.Score);
    for (int row = 0; row < kGridSize; ++row)
        for (int col = 0; col < kGridSize; ++col)
            if (const QString problem = CellProblem(row, col, game.Board[GridIndex(row, col)]); !problem.isEmpty())
                throw CArchiveException(problem.toStdString());
    for (int slot = 0; slot < kNextBallCount; ++slot)
        if (const QString problem = NextBallProblem(slot, game.Next[slot]); !problem.isEmpty())
            throw CArchiveException(problem.toStdString());
}

} // namespace

CZuvaltrinDoc::CZuvaltrinDoc(const CClock& calendar, const CClock& playClock)
    : Board{}, RemoveMarks{}, Next{}, TheClock(calendar), ThePlayClock(playClock)
{
    Random.Seed(static_cast<uint32_t>(calendar.Now()));
    // The zeros left by the initialiser would read as balls of colour 0, so the field is cleared
    // before the first undo snapshot copies it.
    ClearField();
    Undo = TakeSnapshot();
    SetDocumentName(LoadStringField(StringId::Document, kDocumentNameField));
    const auto save = [this] { DoFileSave(); };
    OnCommand(CommandId::SaveGame, LastOfRange(CommandId::SaveGame), save);
    OnCommand(CommandId::FileSave, CommandId::FileSave, save);
    // Save As asks for a name first.
    OnCommand(CommandId::SaveGameAs, LastOfRange(CommandId::SaveGameAs), [this] { DoSave(QString()); });
}

// Play time, the selection and the random generator stay out of the snapshot. Undo therefore
// neither turns the clock back nor repeats the draws made since.
GameSnapshot CZuvaltrinDoc::TakeSnapshot() const
{
    GameSnapshot snapshot;
    std::copy(std::begin(Board), std::end(Board), std::begin(snapshot.Board));
    snapshot.Score = Score;
    std::copy(std::begin(Next), std::end(Next), std::begin(snapshot.Next));
    return snapshot;
}

void CZuvaltrinDoc::RestoreSnapshot(const GameSnapshot& snapshot)
{
    std::copy(std::begin(snapshot.Board), std::end(snapshot.Board), std::begin(Board));
    Score = snapshot.Score;
    std::copy(std::begin(snapshot.Next), std::end(snapshot.Next), std::begin(Next));
}

void CZuvaltrinDoc::ClearField()
{
    // The fill covers the ring too, so the walls have to be written after it.
    std::fill(std::begin(Board), std::end(Board), CELL_EMPTY);
    for (int k = 0; k < kGridSize; ++k) {
        Board[GridIndex(k, 0)] = CELL_WALL;
        Board[GridIndex(k, kGridSize - 1)] = CELL_WALL;
        Board[GridIndex(0, k)] = CELL_WALL;
        Board[GridIndex(kGridSize - 1, k)] = CELL_WALL;
    }
}

int CZuvaltrinDoc::CountFieldCells(int code) const
{
    int count = 0;
    // Only the field is scanned, never the ring. Reserved cells hold CELL_PREVIEW, so a count of
    // CELL_EMPTY leaves them out.
    for (int row = 1; row <= kBoardSize; ++row)
        for (int col = 1; col <= kBoardSize; ++col)
            count += Cell(row, col) == code;
    return count;
}

bool CZuvaltrinDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    Selected = 0;
    Score = 0;
    PlayTime = 0;
    ClearField();
    return true;
}

void CZuvaltrinDoc::DeleteContents()
{
    CDocument::DeleteContents();
    // The selection is a position on the old board and would point at an unrelated cell of the
    // next one.
    Selected = 0;
}

int64_t CZuvaltrinDoc::CurrentPlayTime() const
{
    // With 100 banked, StartTime 40 and the clock at 55, this gives 115. A clock that reads
    // earlier than StartTime adds nothing.
    return static_cast<int64_t>(PlayTime) + std::max<int64_t>(0, ThePlayClock.Now() - StartTime);
}

void CZuvaltrinDoc::BankPlayTime()
{
    const int64_t now = ThePlayClock.Now();
    PlayTime += static_cast<uint32_t>(std::max<int64_t>(0, now - StartTime));
    // Moving the start keeps the banked stretch from being counted again: after 15 units are
    // banked at 55, a reading at 60 adds only 5.
    StartTime = now;
}

void CZuvaltrinDoc::ResumePlayTime()
{
    // Nothing is banked here, so time that passed before the game was ready to play is dropped.
    StartTime = ThePlayClock.Now();
}

void CZuvaltrinDoc::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        Store(archive);
    else
        Load(archive);
}

void CZuvaltrinDoc::Store(CArchive& archive)
{
    // Load reads the values in exactly this order, so a change here needs the same change there.
    archive.WriteString(LoadString(StringId::SavedGameHeader));
    archive.WriteInt32(Score);
    archive.WriteInt32s(Board, kGridCells);
    // The file holds the whole play time up to this moment.
    BankPlayTime();
    archive.WriteTimeSpan(PlayTime);
    for (const NextBall& ball : Next) {
        archive.WriteInt32(ball.Row);
        archive.WriteInt32(ball.Col);
        archive.WriteInt32(ball.Color);
    }
}

void CZuvaltrinDoc::Load(CArchive& archive)
{
    SavedGame game;
    archive.ReadString(); // the header is skipped by its length, whatever it says
    game.Score = archive.ReadInt32();
    archive.ReadInt32s(game.Board, kGridCells);
    game.PlayTime = archive.ReadTimeSpan();
    // Braces evaluate their items from left to right, which matches the row, column, colour order
    // of Store; ordinary call arguments would not guarantee that.
    for (NextBall& ball : game.Next)
        ball = {archive.ReadInt32(), archive.ReadInt32(), archive.ReadInt32()};
    // A refused file throws here, before DeleteContents, and the running game stays as it was.
    Validate(game);

    DeleteContents();
    Score = game.Score;
    std::copy(std::begin(game.Board), std::end(game.Board), std::begin(Board));
    PlayTime = game.PlayTime;
    std::copy(std::begin(game.Next), std::end(game.Next), std::begin(Next));
}
