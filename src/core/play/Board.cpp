/*
 * Cells sit in one row-major string, and every access goes through a range check, so callers may
 * probe past the edges. The selection is not stored: it is worked out from the current cell and
 * the anchor, which resizing and moving both clamp. Held keys are a separate list that a first
 * press fills and a release empties.
 */
#include "core/play/Board.h"

#include <algorithm>

#include "core/common/Text.h"

namespace quadlex {

void Board::SetSize(int cols, int rows)
{
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    std::string cells(static_cast<std::size_t>(cols * rows), kEmptyCell);
    // Copied cell by cell because a new width shifts the indices: from 3 to 4 columns, column 1 of
    // row 2 moves from 7 to 9. m_cols must keep the old width until this is done.
    for (int r = 0; r < std::min(rows, m_rows); ++r)
        for (int c = 0; c < std::min(cols, m_cols); ++c)
            cells[static_cast<std::size_t>(r * cols + c)] = m_cells[static_cast<std::size_t>(r * m_cols + c)];
    m_cells = std::move(cells);
    m_cols = cols;
    m_rows = rows;
    // The inner max keeps the upper bound at 0 on an empty grid; std::clamp is undefined when it
    // lies below the lower one.
    auto clampCol = [&](int c) { return std::clamp(c, 0, std::max(m_cols - 1, 0)); };
    auto clampRow = [&](int r) { return std::clamp(r, 0, std::max(m_rows - 1, 0)); };
    m_col = clampCol(m_col);
    m_row = clampRow(m_row);
    m_anchorCol = clampCol(m_anchorCol);
    m_anchorRow = clampRow(m_anchorRow);
}

char Board::Cell(int col, int row) const
{
    // The column needs its own test: on a 3×3 grid, column 3 of row 0 would read index 3, the
    // start of row 1.
    if (col < 0 || row < 0 || col >= m_cols || row >= m_rows)
        return kEmptyCell;
    return m_cells[static_cast<std::size_t>(row * m_cols + col)];
}

void Board::SetCell(int col, int row, char ch)
{
    if (col < 0 || row < 0 || col >= m_cols || row >= m_rows)
        return;
    m_cells[static_cast<std::size_t>(row * m_cols + col)] = ch == '\0' ? kEmptyCell : ch;
}

void Board::Clear()
{
    std::fill(m_cells.begin(), m_cells.end(), kEmptyCell);
}

char Board::LetterAt(int col, int row) const
{
    const char ch = Cell(col, row);
    return IsPuzzleLetter(ch) ? ch : '\0';
}

void Board::SetCurrent(int col, int row, bool extend)
{
    m_col = std::clamp(col, 0, std::max(m_cols - 1, 0));
    m_row = std::clamp(row, 0, std::max(m_rows - 1, 0));
    if (!extend) {
        m_anchorCol = m_col;
        m_anchorRow = m_row;
    }
}

Board::Range Board::Selection() const
{
    // The anchor may lie on either side: anchor (2,0) with current (0,1) gives columns 0 to 2,
    // rows 0 to 1.
    return {std::min(m_col, m_anchorCol), std::min(m_row, m_anchorRow),
            std::max(m_col, m_anchorCol), std::max(m_row, m_anchorRow)};
}

bool Board::IsSelected(int col, int row) const
{
    const Range s = Selection();
    return col >= s.Left && col <= s.Right && row >= s.Top && row <= s.Bottom;
}

bool Board::KeyPressed(int key, bool autoRepeat)
{
    const bool held = std::find(m_held.begin(), m_held.end(), key) != m_held.end();
    if (autoRepeat)
        return held;
    // Listed once at most, so a single release ends the stroke.
    if (!held)
        m_held.push_back(key);
    return true;
}

bool Board::KeyReleased(int key)
{
    const auto it = std::find(m_held.begin(), m_held.end(), key);
    if (it == m_held.end())
        return false;
    m_held.erase(it);
    return true;
}

}  // namespace quadlex
