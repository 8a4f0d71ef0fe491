#include "core/app/Sources.h"

#include "core/app/Options.h"
#include "core/app/SaveLoad.h"
#include "core/app/SearchRuns.h"
#include "core/play/PlayRun.h"
#include "core/play/Show.h"
#include "core/search/Daily.h"

namespace quadlex::sources {

namespace {

void GenerateSource(Game& g, Context& ctx)
{
    g.Page.FrontMemo = GuideMemo::Gen;
    if (ctx.host.ShowOptionsDialog()) {
        g.State.PuzzleMode = pmManualEntry;
        g.Page.OpsGrp1Index = -1;
        runs::genBtnClick(g, ctx);
    }
}

void ManualEntrySource(Game& g, Context& ctx)
{
    g.Page.FrontMemo = GuideMemo::New;
    if (ctx.host.ShowOptionsDialog()) {
        g.Page.SetCurrentBtnVisible = true;
        g.State.PuzzleMode = pmManualEntry;
        options::NewBlankPuzzle(g, ctx);
        show::ShowCase(g, ctx);
        playrun::SetUp(g, ctx);
    } else {
        g.State.PuzzleMode = pmPlay;
    }
}

// The puzzle of the day, for the size and word list chosen in the options dialog; its rules
// are the day's own, so the dialog's two boxes show them and can't be changed.
void DailySource(Game& g, Context& ctx)
{
    g.Page.FrontMemo = GuideMemo::Gen;
    g.Options.ForDaily = true;
    const bool ok = ctx.host.ShowOptionsDialog();
    g.Options.ForDaily = false;
    if (ok) {
        g.State.PuzzleMode = pmManualEntry;
        g.Page.OpsGrp1Index = -1;
        runs::DailyBtnClick(g, ctx, LocalToday());
    }
}

void ModifySource(Game& g, Context& ctx)
{
    g.Page.FrontMemo = GuideMemo::Change;
    PuzzleRecord& c = g.Puzzle();
    OptionsState& o = g.Options;
    // The dialog opens on the puzzle's own word list and uniqueness rule, so that OK without a
    // change changes nothing (its settings may still be those of an earlier new puzzle).
    options::SetDicChoice(g, ctx, c.Dictionary);
    o.UniqueWordsBox = c.Unique;
    // The mode becomes pmModify only after the dialog; its size must stay fixed already.
    o.ForModify = true;
    const bool ok = ctx.host.ShowOptionsDialog();
    o.ForModify = false;
    if (!ok)
        return;
    g.State.PuzzleMode = pmModify;
    g.Page.SetCurrentBtnVisible = true;
    playrun::SetUp(g, ctx);
    // A dialog without a chosen word list (a stored puzzle with an unknown one) keeps it.
    if (o.DicGrp >= 0) {
        if (!g.State.Modified && o.DicGrp != c.Dictionary)
            g.State.Modified = true;
        c.Dictionary = o.DicGrp;
    }
    if (!g.State.Modified && o.UniqueWordsBox != c.Unique)
        g.State.Modified = true;
    c.Unique = o.UniqueWordsBox;
}

}  // namespace

void OpsGrp1Click(Game& g, Context& ctx, int index)
{
    g.Page.OpsGrp1Index = index;
    // No puzzle may be loaded, created or modified while a search works on the current one.
    if (g.IsBusy() || !saveload::ConfirmSaveChanges(g, ctx)) {
        g.Page.OpsGrp1Index = -1;
        return;
    }
    switch (index) {
    case 0:   // Load a puzzle
        g.Page.OpsGrp1Index = -1;
        g.State.PuzzleMode = pmPlay;
        g.Page.FrontMemo = GuideMemo::Play;
        saveload::LoadPuzzle(g, ctx);
        break;
    case 1: GenerateSource(g, ctx); break;
    case 2: ManualEntrySource(g, ctx); break;
    case 3: ModifySource(g, ctx); break;
    case 4: DailySource(g, ctx); break;   // "Puzzle of the day"
    default: break;
    }
    g.Page.OpsGrp1Index = -1;
}

namespace {

// Yes to the question: the letters on the grid become the puzzle's hints.
void TakeGridAsHints(Game& g, int n)
{
    PuzzleRecord& c = g.Puzzle();
    g.State.GridSize = n;
    g.State.HintCells.clear();
    std::string grid(static_cast<std::size_t>(n * n), '.');
    for (int col = 0; col < n; ++col)
        for (int row = 0; row < n; ++row)
            if (const char letter = g.ShownLetter(col, row)) {
                grid[static_cast<std::size_t>(row * n + col)] = letter;
                g.State.HintCells.push_back({col, row});
            }
    c.GridLetters = grid;
    c.InitialGrid = c.GridLetters;
    c.HintCount = static_cast<std::int32_t>(g.State.HintCells.size());
}

}  // namespace

SetCurrentOutcome SetCurrentBtnClick(Game& g, Context& ctx)
{
    if (g.IsBusy())
        return SetCurrentOutcome::Done;
    // The letters typed for this puzzle are what Set as current finishes, not a change to
    // offer for saving first.
    if (!saveload::ConfirmSaveChanges(g, ctx, false))
        return SetCurrentOutcome::Cancelled;
    PuzzleRecord& c = g.Puzzle();
    // The shown puzzle's size: the strings and the grid both have it.
    const int n = c.Size > 0 ? c.Size : 0;
    const Answer answer = ctx.prompter.ask("Current grid contents will become permanent hint when "
                                           "puzzle is saved.  Continue?",
                                           Buttons::YesNo);
    // Closing the box (Escape) is no answer to go on with.
    if (answer == Answer::Cancel)
        return SetCurrentOutcome::Cancelled;
    if (answer == Answer::Yes)
        TakeGridAsHints(g, n);
    const auto total = static_cast<int>(g.Page.Available.size() + g.State.HintCells.size());
    if (total == n * n) {
        // The count is of what the window shows, so the pool is what the box shows. They differ
        // only after a declined search put the known solution on the grid and emptied the box;
        // keeping the old pool there would leave more letters than cells.
        c.FillLetters = g.Page.Available;
        g.State.Modified = true;
        g.State.TypedUnsaved = false;
        // A new puzzle: what was scored while typing it in is no score of its own.
        g.State.Score = 0;
        show::ShowCase(g, ctx);
        playrun::NewGame(g, ctx);
        g.State.PuzzleMode = pmPlay;
        g.Page.SetCurrentBtnVisible = false;
    } else {
        ctx.prompter.inform(Message("There must be %1 Available letters + prefilled grid letters\rYou have "
                                    "defined %2 letters, correct and retry")
                                .Arg(n * n)
                                .Arg(total));
    }
    show::HideStopPanel(g, ctx);
    return SetCurrentOutcome::Done;
}

bool AvailableKeyDown(Game& g, Context& ctx)
{
    // Refused while a search runs, like every handler that changes the current puzzle (the box
    // is read-only then).
    if (g.IsBusy())
        return true;
    if (g.State.PuzzleMode == pmManualEntry || g.State.PuzzleMode == pmModify)
        return true;
    if (ctx.prompter.ask("Do you want to switch to modify mode? (Any existing solution will be "
                         "removed.)",
                         Buttons::YesNo) != Answer::Yes)
        return false;
    if (!saveload::ConfirmSaveChanges(g, ctx))
        return false;

    PuzzleRecord& c = g.Puzzle();
    g.State.PuzzleMode = pmModify;
    g.State.HintCells.clear();
    c.Solution.clear();
    c.HighScore = 0;
    g.Page.SetCurrentBtnVisible = true;
    g.State.Score = 0;
    playrun::SetUp(g, ctx);
    const int rows = g.Grid.RowCount();
    ctx.prompter.inform(
        Message("Enter %1 letters here, then enter initial hint letters from this set into the grid.").Arg(rows * rows));
    g.Grid.Clear();
    for (int row = 0; row < g.Grid.RowCount(); ++row)
        for (int col = 0; col < g.Grid.ColCount(); ++col) {
            const auto pos = static_cast<std::size_t>(row * c.Size + col);
            if (col < c.Size && pos < c.GridLetters.size())
                c.GridLetters[pos] = '.';
        }
    c.HintCount = 0;
    c.InitialGrid = c.GridLetters;
    return true;
}

void AvailableKeyUp(Game& g, const std::string& text)
{
    if (g.IsBusy())
        return;
    // In plain play (no puzzle being set up, the user answered No to modify mode) the box only
    // shows the pool: a typed key must not become the pool, or a partly placed puzzle would
    // count more letters than its grid holds, and no Set-as-current check would catch it. The
    // box goes back to showing the pool.
    if (!g.SettingUp()) {
        g.Page.Available = g.Pool();
        return;
    }
    std::string sorted = text;
    SortLetters(sorted);
    // Letters typed for a puzzle being set up are work that no later action may drop unasked.
    if (sorted != g.Page.Available)
        g.State.TypedUnsaved = true;
    g.Page.Available = sorted;
    if (sorted.size() == static_cast<std::size_t>(g.State.GridSize * g.State.GridSize))
        g.Puzzle().FillLetters = sorted;
}

}  // namespace quadlex::sources
