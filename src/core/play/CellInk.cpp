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

namespace {

// A hint cell, or a cell still holding the puzzle's starting letter: a restart makes every
// starting letter a hint cell, but a puzzle shown without one (the program's first) has none.
// While a puzzle is being set up its letters are the setter's typing, not yet givens.
bool IsGiven(const Game& game, int col, int row, char shown)
{
    const auto& hints = game.State.HintCells;
    if (std::find(hints.begin(), hints.end(), TCell{col, row}) != hints.end())
        return true;
    const int n = game.State.GridSize;
    const auto pos = static_cast<std::size_t>(row * n + col);
    const std::string& start = game.Puzzle().InitialGrid;
    return shown != kEmptyCell && !game.SettingUp() && col < n && pos < start.size() && start[pos] == shown;
}

}  // namespace

Ink RuledInk(Ink judged, bool given, bool hasLetter, const InkRules& rules)
{
    if (rules.judgeAsTyped || given)
        return judged;
    return rules.checked && hasLetter && judged == Ink::Wrong ? Ink::Wrong : Ink::Plain;
}

CellLook CellInk(const Game& game, int col, int row, const InkRules& rules)
{
    const Board& b = game.Grid;
    CellLook look;
    const char ch = b.Cell(col, row);
    look.letter = ch == kEmptyCell ? '\0' : ch;
    look.hint = IsGiven(game, col, row, ch);
    const Ink judged = InkOf(b, col, row, game.Puzzle().Solution, game.State.GridSize);
    look.ink = RuledInk(judged, look.Given(), look.letter != 0, rules);
    look.current = col == b.Col() && row == b.Row();
    look.selected = b.IsSelected(col, row);
    return look;
}

bool IsLockedGiven(const Game& game, int col, int row)
{
    if (game.Puzzle().Level == Difficulty::None && !game.Options.LockGivensBox)
        return false;
    const char ch = game.Grid.Cell(col, row);
    return ch != kEmptyCell && IsGiven(game, col, row, ch);
}

}  // namespace quadlex
