#pragma once
// Board: the play grid's own state, without pixels: column and row counts, the character of
// every cell, the current cell, the selected range (from an anchor to the current cell) and the
// keys held down on it. The grid widget paints it and forwards keys; the rules read and write
// it as the grid control.
#include <string>
#include <vector>

namespace quadlex {

// What an empty cell holds. A blank, so that a row read off the grid with an empty cell in it
// is never a word.
inline constexpr char kEmptyCell = ' ';

class Board {
public:
    struct Range {
        int Left = 0, Top = 0, Right = 0, Bottom = 0;   // inclusive
    };

    Board() { SetSize(3, 3); }

    // New cells are empty; the current cell and the anchor are kept inside the grid.
    void SetSize(int cols, int rows);
    int ColCount() const { return m_cols; }
    int RowCount() const { return m_rows; }

    // Out-of-range cells read as empty and ignore writes.
    char Cell(int col, int row) const;
    void SetCell(int col, int row, char ch);
    void Clear();   // every cell empty
    // The cell's character when it is a puzzle letter (IsPuzzleLetter), else 0.
    char LetterAt(int col, int row) const;

    int Col() const { return m_col; }
    int Row() const { return m_row; }
    // Moves the current cell (clamped into the grid). Without `extend` the selection collapses
    // onto the new cell; with it the anchor stays, as Shift+arrows and a mouse drag do.
    void SetCurrent(int col, int row, bool extend = false);
    // The grid's own Up and Down navigation: one row, no wrap.
    void MoveUp(bool extend = false) { SetCurrent(m_col, m_row - 1, extend); }
    void MoveDown(bool extend = false) { SetCurrent(m_col, m_row + 1, extend); }

    Range Selection() const;
    bool IsSelected(int col, int row) const;

    // Key strokes, by the toolkit's key identifier. A stroke on the grid begins with a press
    // the grid receives; its auto-repeated presses and its release belong to it. A repeat or a
    // release whose press went elsewhere (to a message box that the press closed, say) is no
    // stroke on the grid: true means the event is the grid's to handle.
    bool KeyPressed(int key, bool autoRepeat);
    bool KeyReleased(int key);
    // The grid lost the keyboard: the strokes under way end wherever the keys go now.
    void ForgetKeys() { m_held.clear(); }

private:
    int m_cols = 0;
    int m_rows = 0;
    std::string m_cells;   // row-major
    int m_col = 0, m_row = 0;
    int m_anchorCol = 0, m_anchorRow = 0;
    std::vector<int> m_held;   // keys whose press the grid received and whose release is due
};

}  // namespace quadlex
