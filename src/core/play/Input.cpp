#include "core/play/Input.h"

#include <algorithm>

#include "core/common/Text.h"
#include "core/play/Completion.h"
#include "core/play/Keys.h"
#include "core/play/PlayRun.h"
#include "core/play/Show.h"

namespace quadlex::input {

namespace {

// The solution's letter at `pos`, or 0 when no solution is known there.
char SolutionAt(const PuzzleRecord& c, std::size_t pos)
{
    return pos < c.Solution.size() ? c.Solution[pos] : '\0';
}

// Where the cell in `col`, `row` sits in the puzzle's strings.
std::size_t CellPos(const PlayState& s, int col, int row)
{
    return static_cast<std::size_t>(row * s.GridSize + col);
}

}  // namespace

bool GridKeyEvent(Game& g, Context& ctx, const KeyEvent& event)
{
    Board& b = g.Grid;
    if (event.release) {
        // A held key repeats its press only; the release comes once, when the key is let go. A
        // release whose press closed a message box is not a stroke here: the completion check
        // would only bring the box back.
        if (event.autoRepeat || !b.KeyReleased(event.key))
            return false;
        GridKeyUp(g, ctx, event.code);
        return true;
    }
    if (!b.KeyPressed(event.key, event.autoRepeat))
        return false;
    int key = event.code;
    GridKeyDown(g, ctx, key);
    if (key != 0)
        Navigate(g.Grid, event.code, event.extend);
    if (char ch = event.ch)
        GridKeyPress(g, ctx, ch);
    return true;
}

void GridKeyDown(Game& g, Context& ctx, int& key)
{
    if (g.IsBusy())
        return;
    PlayState& s = g.State;
    const int cells = s.GridSize * s.GridSize;
    if (s.PuzzleMode == pmManualEntry) {
        const auto typed = static_cast<int>(g.Page.Available.size());
        if (typed != cells) {
            ctx.prompter.inform(Message("Available letters box contains %1 letters\r%2 letters must be "
                                        "specified before changing grid")
                                    .Arg(typed)
                                    .Arg(cells));
            key = 0;
            return;
        }
        s.PuzzleMode = pmPlay;
    }
    if (key >= 97 && key <= 122)
        key -= 32;
    if (key == vk::Delete)
        key = vk::Space;

    switch (key) {
    case vk::Space:
        RemoveLetter(g, g.Grid.Col(), g.Grid.Row());
        show::RefreshBoard(g);
        key = 0;
        return;
    case vk::Return:
    case vk::Right:
        MoveNext(g.Grid);
        key = 0;
        return;
    case vk::Left:
    case vk::Back:
        MovePrevious(g.Grid);
        key = 0;
        return;
    case vk::Up:
    case vk::Down:
        return;   // the grid's own navigation moves one row
    default:
        break;
    }
    // Only a letter the pool can give reaches the grid; codes beyond a byte name no character.
    const bool inPool = key > 0 && key < 256 && g.Pool().find(static_cast<char>(key)) != std::string::npos;
    if (!inPool)
        key = 0;
}

void GridKeyPress(Game& g, Context& ctx, char& ch)
{
    if (g.IsBusy())
        return;
    // Key down has just refused this stroke (the letters box is not complete yet): the rest of
    // the stroke changes nothing either, so manual entry goes on.
    if (g.State.PuzzleMode == pmManualEntry) {
        ch = 0;
        return;
    }
    g.State.PuzzleMode = pmPlay;
    ch = UpperCase(ch);
    const int col = g.Grid.Col();
    const int row = g.Grid.Row();
    // The cell already holds this letter: typing it again (or holding its key down) is no move,
    // so it neither scores nor takes a copy from the pool nor unmakes a hint.
    if (vk::IsLetter(ch) && g.PlacedLetter(col, row) == ch)
        return;

    const std::string& pool = g.Pool();
    const bool inPoolAnyCase = std::any_of(pool.begin(), pool.end(), [&](char p) { return UpperCase(p) == ch; });
    if (!inPoolAnyCase && ch != ' ') {
        ch = 0;
        ctx.prompter.beep();
        return;
    }
    if (pool.find(ch) == std::string::npos) {
        if (ch != ' ')
            ctx.prompter.beep();
        return;   // a space passes on to the grid and does nothing else
    }
    PlaceLetter(g, col, row, ch);
    playrun::Typed(g);
}

void GridKeyUp(Game& g, Context& ctx, int key)
{
    show::RefreshBoard(g);
    if (key == vk::Space || vk::IsLetter(key))
        MoveNext(g.Grid);
    // A search works on the puzzle as it started: no completion question may change it meanwhile.
    if (!g.IsBusy())
        completion::CheckCompletion(g, ctx);
}

void Navigate(Board& b, int code, bool extend)
{
    switch (code) {
    case vk::Up: b.MoveUp(extend); break;
    case vk::Down: b.MoveDown(extend); break;
    case vk::Left: b.SetCurrent(b.Col() - 1, b.Row(), extend); break;
    case vk::Right: b.SetCurrent(b.Col() + 1, b.Row(), extend); break;
    case vk::Home: b.SetCurrent(0, b.Row(), extend); break;
    case vk::End: b.SetCurrent(b.ColCount() - 1, b.Row(), extend); break;
    case vk::PageUp: b.SetCurrent(b.Col(), 0, extend); break;
    case vk::PageDown: b.SetCurrent(b.Col(), b.RowCount() - 1, extend); break;
    default: break;   // a letter would open an in-cell editor, which this grid does not have
    }
}

void SelectCell(Game& g, int col, int row, bool extend)
{
    g.Grid.SetCurrent(col, row, extend);
}

void RemoveLetter(Game& g, int col, int row)
{
    PuzzleRecord& c = g.Puzzle();
    const std::size_t pos = CellPos(g.State, col, row);
    if (const char letter = g.PlacedLetter(col, row)) {
        c.FillLetters += letter;
        SortLetters(c.FillLetters);
        if (SolutionAt(c, pos) != letter)
            --g.State.Score;   // taking away a right letter of a solved puzzle costs nothing
    }
    if (pos < c.GridLetters.size())
        c.GridLetters[pos] = '.';
    RemoveHintCell(g.State, col, row);
}

void PlaceLetter(Game& g, int col, int row, char letter)
{
    PuzzleRecord& c = g.Puzzle();
    const std::size_t pos = CellPos(g.State, col, row);
    if (pos >= c.GridLetters.size())
        return;   // not a cell of this puzzle: nothing may leave the pool
    std::string pool = c.FillLetters;
    TakeLetter(pool, letter);
    if (const char old = g.PlacedLetter(col, row)) {
        pool += old;
        SortLetters(pool);
        if (SolutionAt(c, pos) != old)
            --g.State.Score;
        RemoveHintCell(g.State, col, row);
    }
    c.GridLetters[pos] = letter;
    if (c.Solution.empty() || SolutionAt(c, pos) == letter)
        g.State.Score += 2;
    c.FillLetters = pool;
}

void MoveNext(Board& b)
{
    const int cols = b.ColCount();
    const int rows = b.RowCount();
    if (cols <= 0 || rows <= 0)
        return;
    if (b.Col() < cols - 1)
        b.SetCurrent(b.Col() + 1, b.Row());
    else
        b.SetCurrent(0, b.Row() < rows - 1 ? b.Row() + 1 : 0);
}

void MovePrevious(Board& b)
{
    const int cols = b.ColCount();
    const int rows = b.RowCount();
    if (cols <= 0 || rows <= 0)
        return;
    if (b.Col() > 0)
        b.SetCurrent(b.Col() - 1, b.Row());
    else
        b.SetCurrent(cols - 1, b.Row() > 0 ? b.Row() - 1 : rows - 1);
}

void RemoveHintCell(PlayState& s, int col, int row)
{
    auto& cells = s.HintCells;
    const auto it = std::find(cells.begin(), cells.end(), TCell{col, row});
    if (it != cells.end())
        cells.erase(it);
}

}  // namespace quadlex::input
