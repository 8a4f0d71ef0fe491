#include "core/play/CellInk.h"

#include <algorithm>

namespace quadlex {

Ink InkOf(const Board& board, int col, int row, const std::string& solution, int n)
{
    if (solution.empty())
        return Ink::Plain;
    const char ch = board.Cell(col, row);
    const auto pos = static_cast<std::size_t>(row * n + col);
    return ch != kEmptyCell && n > 0 && col < n && pos < solution.size() && ch == solution[pos] ? Ink::Right
                                                                                                : Ink::Wrong;
}

CellLook CellInk(const Game& game, int col, int row)
{
    const Board& b = game.Grid;
    CellLook look;
    const char ch = b.Cell(col, row);
    look.letter = ch == kEmptyCell ? '\0' : ch;
    look.ink = InkOf(b, col, row, game.Puzzle().Solution, game.State.GridSize);
    const auto& hints = game.State.HintCells;
    look.hint = std::find(hints.begin(), hints.end(), TCell{col, row}) != hints.end();
    look.current = col == b.Col() && row == b.Row();
    look.selected = b.IsSelected(col, row);
    return look;
}

}  // namespace quadlex
