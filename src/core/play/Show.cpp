#include "core/play/Show.h"

#include "core/common/Sizes.h"
#include "core/common/Text.h"
#include "core/play/CellInk.h"
#include "core/play/Input.h"
#include "core/play/PlayRun.h"

namespace quadlex::show {

void ShowCase(Game& g, Context& ctx)
{
    PuzzleRecord& c = g.Puzzle();
    g.State.GridSize = c.Size;
    // ASCII only: the locale the window runs in must not change which bytes are letters.
    c.FillLetters = UpperCase(std::move(c.FillLetters));
    SortLetters(c.FillLetters);

    // Sizes outside 3..5 and grids of the wrong length only come from hand-edited files; they
    // are refused with the same message, so no later step indexes past the puzzle's strings.
    const auto cells = static_cast<std::size_t>(c.Size > 0 ? c.Size * c.Size : 0);
    const bool shapeOk = IsPlayableSize(c.Size) && c.GridLetters.size() == cells;
    const bool skipCount = IsPlayableSize(c.Size) && g.State.PuzzleMode == pmManualEntry;
    const bool countOk = c.FillLetters.size() + static_cast<std::size_t>(CountLetters(c.GridLetters)) == cells;
    if (!shapeOk || (!skipCount && !countOk)) {
        ctx.prompter.inform(Message::Tr("Error in puzzle definition Size must be 3, 4, or 5 and GridLetters + "
                            "FillLetters must be Size*Size"));
        HideStopPanel(g, ctx);
        return;
    }

    Board& grid = g.Grid;
    grid.SetSize(c.Size, c.Size);
    RefreshBoard(g);
    // A locked given takes no key: the cursor starts on a cell the player can fill.
    if (IsLockedGiven(g, grid.Col(), grid.Row()))
        input::MoveNextOpen(g);
    HideStopPanel(g, ctx);
}

void RefreshBoard(Game& g)
{
    const PuzzleRecord& c = g.Puzzle();
    g.Page.Available = c.FillLetters;
    ForgetOtherOneSolution(g);
    for (int r = 0; r < c.Size; ++r)
        for (int col = 0; col < c.Size; ++col) {
            const auto p = static_cast<std::size_t>(r * c.Size + col);
            const char ch = p < c.GridLetters.size() ? c.GridLetters[p] : '.';
            g.Grid.SetCell(col, r, ch == '.' ? kEmptyCell : ch);
        }
}

void ForgetOtherOneSolution(Game& g)
{
    if (!g.IsOneSolutionPuzzle())
        g.OneSolution.reset();
}

Outcome ResetBtnClick(Game& g)
{
    // Refused while a search runs: the search would write its result over the restarted puzzle.
    if (g.IsBusy())
        return {};
    const Outcome did = Play(g, Move::Restart());
    RefreshBoard(g);
    return did;
}

void ShowStopPanel(Game& g, Context& ctx)
{
    g.Busy = true;
    playrun::Hold(g, ctx, ClockHold::Search, true);
    ctx.host.RefreshWindow();
    ctx.search.Pump();   // the panel is drawn before the search starts
    ctx.host.setBusyCursor(true);
}

void HideStopPanel(Game& g, Context& ctx)
{
    g.Busy = false;
    playrun::Hold(g, ctx, ClockHold::Search, false);
    ctx.host.setBusyCursor(false);
}

BusyScope::BusyScope(Game& g, Context& ctx) : m_game(g), m_ctx(ctx)
{
    try {
        ShowStopPanel(g, ctx);   // its pump may throw as well
    } catch (...) {
        End();
        throw;
    }
}

BusyScope::~BusyScope()
{
    End();
}

void BusyScope::End() noexcept
{
    if (!m_game.IsBusy())
        return;   // the search ended as it should and said so
    m_game.SearchUnwatched = false;
    try {
        m_ctx.host.StopTimer();
        HideStopPanel(m_game, m_ctx);
    } catch (...) {
        m_game.Busy = false;   // the flag at least: nothing is refused later
    }
}

}  // namespace quadlex::show
