// Keyboard play on the grid: the three key handlers and the letter moves they make, with the
// scoring. A cell's letter is the one GridLetters holds there, which the grid shows; positions
// in the puzzle's strings are row × GridSize + column and are never used past the end of a string.
#include "app/MainModel.h"

#include <algorithm>

namespace quadlex {

namespace {

// The solution's letter at `pos`, or 0 when no solution is known there.
char SolutionAt(const TCaserec& c, std::size_t pos)
{
    return pos < c.Solution.size() ? c.Solution[pos] : '\0';
}

// Where the cell in `col`, `row` sits in the puzzle's strings.
std::size_t CellPos(const PlayState& s, int col, int row)
{
    return static_cast<std::size_t>(row * s.GridSize + col);
}

bool IsLetterKey(int code) { return code >= 'A' && code <= 'Z'; }

// The letter the puzzle has placed at `pos`, or 0. The grid shows GridLetters after every
// redraw, but not after a declined search, when it shows the known solution instead: taking the
// shown letter back would add a letter to the pool that was never on the grid.
char PlacedLetter(const TCaserec& c, std::size_t pos)
{
    const char ch = pos < c.GridLetters.size() ? c.GridLetters[pos] : '.';
    return ch >= 'A' && ch <= 'Z' ? ch : '\0';
}

}  // namespace

void MainModel::GridKeyDown(int& key)
{
    if (IsBusy())
        return;
    const int cells = State.GridSize * State.GridSize;
    if (State.PuzzleMode == pmManualEntry) {
        const auto typed = static_cast<int>(Available.size());
        if (typed != cells) {
            m_prompter.inform("Available letters box contains " + std::to_string(typed) +
                              " letters\r" + std::to_string(cells) +
                              " letters must be specified before changing grid");
            key = 0;
            return;
        }
        State.PuzzleMode = pmPlay;
    }
    if (key >= 97 && key <= 122)
        key -= 32;
    if (key == vk::Delete)
        key = vk::Space;

    switch (key) {
    case vk::Space:
        RemoveLetter(Grid.Col(), Grid.Row());
        RefreshBoard();
        key = 0;
        return;
    case vk::Return:
    case vk::Right:
        MoveNext();
        key = 0;
        return;
    case vk::Left:
    case vk::Back:
        MovePrevious();
        key = 0;
        return;
    case vk::Up:
    case vk::Down:
        return;   // the grid's own navigation moves one row
    default:
        break;
    }
    // Only a letter the pool can give reaches the grid; codes beyond a byte name no character.
    const bool inPool = key > 0 && key < 256 &&
                        State.CurrentCase.FillLetters.find(static_cast<char>(key)) != std::string::npos;
    if (!inPool)
        key = 0;
}

void MainModel::GridKeyPress(char& ch)
{
    if (IsBusy())
        return;
    // Key down has just refused this stroke (the letters box is not complete yet): the rest of
    // the stroke changes nothing either, so manual entry goes on.
    if (State.PuzzleMode == pmManualEntry) {
        ch = 0;
        return;
    }
    State.PuzzleMode = pmPlay;
    if (ch >= 'a' && ch <= 'z')
        ch = static_cast<char>(ch - 32);
    // The cell already holds this letter: typing it again (or holding its key down) is no move,
    // so it neither scores nor takes a copy from the pool nor unmakes a hint.
    if (IsLetterKey(ch) && PlacedLetter(State.CurrentCase, CellPos(State, Grid.Col(), Grid.Row())) == ch)
        return;

    const std::string& pool = State.CurrentCase.FillLetters;
    const bool inPoolAnyCase = std::any_of(pool.begin(), pool.end(), [&](char p) {
        const char up = p >= 'a' && p <= 'z' ? static_cast<char>(p - 32) : p;
        return up == ch;
    });
    if (!inPoolAnyCase && ch != ' ') {
        ch = 0;
        m_prompter.beep();
        return;
    }
    if (pool.find(ch) == std::string::npos) {
        if (ch != ' ')
            m_prompter.beep();
        return;   // a space passes on to the grid and does nothing else
    }
    PlaceLetter(Grid.Col(), Grid.Row(), ch);
}

void MainModel::GridKeyUp(int key)
{
    RefreshBoard();
    if (key == vk::Space || IsLetterKey(key))
        MoveNext();
    // A search works on the puzzle as it started: no completion question may change it meanwhile.
    if (!IsBusy())
        CheckCompletion();
}

void MainModel::RemoveLetter(int col, int row)
{
    TCaserec& c = State.CurrentCase;
    const std::size_t pos = CellPos(State, col, row);
    if (const char letter = PlacedLetter(c, pos)) {
        c.FillLetters += letter;
        SortLetters(c.FillLetters);
        if (SolutionAt(c, pos) != letter)
            --State.Score;   // taking away a right letter of a solved puzzle costs nothing
    }
    if (pos < c.GridLetters.size())
        c.GridLetters[pos] = '.';
    RemoveHintCell(col, row);
}

void MainModel::PlaceLetter(int col, int row, char letter)
{
    TCaserec& c = State.CurrentCase;
    const std::size_t pos = CellPos(State, col, row);
    if (pos >= c.GridLetters.size())
        return;   // not a cell of this puzzle: nothing may leave the pool
    std::string pool = c.FillLetters;
    TakeLetter(pool, letter);
    if (const char old = PlacedLetter(c, pos)) {
        pool += old;
        SortLetters(pool);
        if (SolutionAt(c, pos) != old)
            --State.Score;
        RemoveHintCell(col, row);
    }
    c.GridLetters[pos] = letter;
    if (c.Solution.empty() || SolutionAt(c, pos) == letter)
        State.Score += 2;
    c.FillLetters = pool;
}

void MainModel::MoveNext()
{
    const int cols = Grid.ColCount();
    const int rows = Grid.RowCount();
    if (cols <= 0 || rows <= 0)
        return;
    if (Grid.Col() < cols - 1)
        Grid.SetCurrent(Grid.Col() + 1, Grid.Row());
    else
        Grid.SetCurrent(0, Grid.Row() < rows - 1 ? Grid.Row() + 1 : 0);
}

void MainModel::MovePrevious()
{
    const int cols = Grid.ColCount();
    const int rows = Grid.RowCount();
    if (cols <= 0 || rows <= 0)
        return;
    if (Grid.Col() > 0)
        Grid.SetCurrent(Grid.Col() - 1, Grid.Row());
    else
        Grid.SetCurrent(cols - 1, Grid.Row() > 0 ? Grid.Row() - 1 : rows - 1);
}

void MainModel::RemoveHintCell(int col, int row)
{
    auto& cells = State.HintCells;
    const auto it = std::find(cells.begin(), cells.end(), TCell{col, row});
    if (it != cells.end())
        cells.erase(it);
}

}  // namespace quadlex
