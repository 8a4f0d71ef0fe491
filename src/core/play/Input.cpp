#include "core/play/Input.h"

#include <algorithm>

#include "core/common/Text.h"
#include "core/play/CellInk.h"
#include "core/play/Completion.h"
#include "core/play/Keys.h"
#include "core/play/PlayRun.h"
#include "core/play/Show.h"

namespace quadlex::input {

bool GridKeyEvent(Game& g, Context& ctx, const KeyEvent& event, Outcome& did)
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
    did |= GridKeyDown(g, ctx, key);
    if (key != 0)
        Navigate(g.Grid, event.code, event.extend);
    if (char ch = event.ch)
        did |= GridKeyPress(g, ctx, ch);
    return true;
}

Outcome GridKeyDown(Game& g, Context& ctx, int& key)
{
    if (g.IsBusy())
        return {};
    PlayState& s = g.State;
    const int cells = s.GridSize * s.GridSize;
    if (s.PuzzleMode == pmManualEntry) {
        const auto typed = static_cast<int>(g.Page.Available.size());
        if (typed != cells) {
            ctx.prompter.inform(Message::Tr("Available letters box contains %1 letters\r%2 letters must be "
                                        "specified before changing grid")
                                    .Arg(typed)
                                    .Arg(cells));
            key = 0;
            return {};
        }
        s.PuzzleMode = pmPlay;
    }
    if (key >= 97 && key <= 122)
        key -= 32;
    if (key == vk::Delete)
        key = vk::Space;

    switch (key) {
    case vk::Space: {
        if (IsLockedGiven(g, g.Grid.Col(), g.Grid.Row())) {
            key = 0;
            return {};
        }
        const Outcome did = Play(g, Move::Remove(g.Grid.Col(), g.Grid.Row()));
        show::RefreshBoard(g);
        key = 0;
        return did;
    }
    case vk::Return:
    case vk::Right:
        MoveNext(g.Grid);
        key = 0;
        return {};
    case vk::Left:
    case vk::Back:
        MovePrevious(g.Grid);
        key = 0;
        return {};
    case vk::Up:
    case vk::Down:
        return {};   // the grid's own navigation moves one row
    default:
        break;
    }
    // Only a letter the pool can give reaches the grid; codes beyond a byte name no character.
    const bool inPool = key > 0 && key < 256 && g.Pool().find(static_cast<char>(key)) != std::string::npos;
    if (!inPool)
        key = 0;
    return {};
}

Outcome GridKeyPress(Game& g, Context& ctx, char& ch)
{
    if (g.IsBusy())
        return {};
    // Key down has just refused this stroke (the letters box is not complete yet): the rest of
    // the stroke changes nothing either, so manual entry goes on.
    if (g.State.PuzzleMode == pmManualEntry) {
        ch = 0;
        return {};
    }
    g.State.PuzzleMode = pmPlay;
    ch = UpperCase(ch);
    const int col = g.Grid.Col();
    const int row = g.Grid.Row();
    // The cell already holds this letter: typing it again (or holding its key down) is no move,
    // so it neither scores nor takes a copy from the pool nor unmakes a hint.
    if (vk::IsLetter(ch) && g.PlacedLetter(col, row) == ch)
        return {};
    // A locked given takes no letter, without a beep: typing a word across it goes on past it.
    if (IsLockedGiven(g, col, row)) {
        ch = 0;
        return {};
    }

    const std::string& pool = g.Pool();
    // Only a letter goes on the grid, whatever else the letters box of a puzzle being set up holds.
    const bool inPoolAnyCase =
        IsPuzzleLetter(ch) && std::any_of(pool.begin(), pool.end(), [&](char p) { return UpperCase(p) == ch; });
    if (!inPoolAnyCase && ch != ' ') {
        ch = 0;
        ctx.prompter.beep();
        return {};
    }
    if (!inPoolAnyCase || pool.find(ch) == std::string::npos) {
        if (ch != ' ')
            ctx.prompter.beep();
        return {};   // a space passes on to the grid and does nothing else
    }
    const Outcome did = Play(g, Move::Place(col, row, ch));
    playrun::Typed(g);
    return did;
}

void GridKeyUp(Game& g, Context& ctx, int key)
{
    show::RefreshBoard(g);
    if (key == vk::Space || vk::IsLetter(key))
        MoveNextOpen(g);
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

void MoveNextOpen(Game& g)
{
    Board& b = g.Grid;
    // Bounded by the cells, so a grid of locked givens only leaves the cursor one cell on.
    MoveNext(b);
    for (int n = b.ColCount() * b.RowCount(); n > 1 && IsLockedGiven(g, b.Col(), b.Row()); --n)
        MoveNext(b);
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

}  // namespace quadlex::input
