#pragma once

// The keyboard's cell on the board, in board coordinates 0..8. It starts on
// the centre cell, stops at the edges, and is seen only while Shown: from
// the first key on until the next mouse press.
class CBoardCursor
{
public:
    static constexpr int kCentre = 4;

    // Back to the centre cell; shown or not as before.
    void Reset();
    // One cell by (dRow, dCol); false, and no move, at an edge.
    bool Move(int dRow, int dCol);
    void SetShown(bool shown) { IsShown = shown; }

    int Row() const { return TheRow; }
    int Col() const { return TheCol; }
    bool Shown() const { return IsShown; }
    // Whether the frame is seen on board cell (row, col).
    bool FramesCell(int row, int col) const { return IsShown && row == TheRow && col == TheCol; }

private:
    int TheRow = kCentre;
    int TheCol = kCentre;
    bool IsShown = false;
};
