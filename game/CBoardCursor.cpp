#include "game/CBoardCursor.h"

#include "game/CellCodes.h"

void CBoardCursor::Reset()
{
    TheRow = kCentre;
    TheCol = kCentre;
}

bool CBoardCursor::Move(int dRow, int dCol)
{
    const int row = TheRow + dRow;
    const int col = TheCol + dCol;
    if (row < 0 || row >= kBoardSize || col < 0 || col >= kBoardSize)
        return false;
    TheRow = row;
    TheCol = col;
    return true;
}
