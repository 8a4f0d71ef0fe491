#include "core/app/Sources.h"

#include <algorithm>

#include "core/app/Options.h"
#include "core/app/SaveLoad.h"
#include "core/app/SearchRuns.h"
#include "core/common/Text.h"
#include "core/play/PlayRun.h"
#include "core/play/Show.h"
#include "core/search/Daily.h"

namespace quadlex::sources {

namespace {

enum Source { Load = 0, Generate = 1, ManualEntry = 2, Modify = 3, Daily = 4 };

// Before the dialog of "Modify the current puzzle": it opens on the puzzle's own word list and
// uniqueness rule, so that OK without a change changes nothing (its settings may still be those
// of an earlier new puzzle).
void PrepareModify(Game& g, Context& ctx)
{
    options::SetDicChoice(g, ctx, g.Puzzle().Dictionary);
    g.Options.UniqueWordsBox = g.Puzzle().Unique;
}

Outcome ManualEntryChosen(Game& g, Context& ctx)
{
    g.Page.SetCurrentBtnVisible = true;
    g.State.PuzzleMode = pmManualEntry;
    options::NewBlankPuzzle(g, ctx);
    show::ShowCase(g, ctx);
    playrun::SetUp(g, ctx);
    return Outcome::FreshStart();
}

// Modify mode begins, or goes on with the dialog's word list and rule: a new start unless it
// had begun already and nothing of the puzzle changed.
Outcome ModifyChosen(Game& g, Context& ctx)
{
    PuzzleRecord& c = g.Puzzle();
    const OptionsState& o = g.Options;
    const bool wasSettingUp = g.SettingUp();
    const std::int32_t dictionary = c.Dictionary;
    const bool unique = c.Unique;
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
    // A puzzle the player changes is no longer the one the level was worked out for.
    if (c.Level != Difficulty::None) {
        c.Level = Difficulty::None;
        g.State.Modified = true;
    }
    const bool rulesChanged = c.Dictionary != dictionary || c.Unique != unique;
    return !wasSettingUp || rulesChanged ? Outcome::FreshStart() : Outcome{};
}

}  // namespace

std::optional<OptionsRequest> OpsGrp1Click(Game& g, Context& ctx, int index, Outcome& did)
{
    g.Page.OpsGrp1Index = index;
    // No puzzle may be loaded, created or modified while a search works on the current one.
    if (g.IsBusy() || !saveload::ConfirmSaveChanges(g, ctx, did)) {
        g.Page.OpsGrp1Index = -1;
        return std::nullopt;
    }
    // The chosen workflow's guidelines come to the front, and stay there after a Cancel.
    switch (index) {
    case Load:
        g.Page.OpsGrp1Index = -1;
        g.State.PuzzleMode = pmPlay;
        g.Page.FrontMemo = GuideMemo::Play;
        did |= saveload::LoadPuzzle(g, ctx);
        break;
    case Generate: g.Page.FrontMemo = GuideMemo::Gen; return options::Request(g, ctx, false, false);
    case ManualEntry: g.Page.FrontMemo = GuideMemo::New; return options::Request(g, ctx, false, false);
    case Modify:
        g.Page.FrontMemo = GuideMemo::Change;
        PrepareModify(g, ctx);
        return options::Request(g, ctx, true, false);
    case Daily: g.Page.FrontMemo = GuideMemo::Gen; return options::Request(g, ctx, false, true);
    default: break;
    }
    g.Page.OpsGrp1Index = -1;
    return std::nullopt;
}

Outcome OptionsChosen(Game& g, Context& ctx, int source, const OptionsState& choice, bool accepted)
{
    options::Choose(g, ctx, choice);
    Outcome did;
    const bool wasSettingUp = g.SettingUp();
    switch (source) {
    case Generate:
    case Daily:
        if (accepted) {
            g.State.PuzzleMode = pmManualEntry;
            g.Page.OpsGrp1Index = -1;
            // Its size and word list are the dialog's.
            did = source == Daily ? runs::DailyBtnClick(g, ctx, choice.DailyDay.value_or(ctx.today()))
                                  : runs::genBtnClick(g, ctx);
        }
        break;
    case ManualEntry:
        if (accepted) {
            did = ManualEntryChosen(g, ctx);
        } else {
            g.State.PuzzleMode = pmPlay;
            if (wasSettingUp != g.SettingUp())
                did = Outcome::FreshStart();   // a puzzle being typed in is one no longer
        }
        break;
    case Modify:
        if (accepted)
            did = ModifyChosen(g, ctx);
        break;
    default: break;
    }
    g.Page.OpsGrp1Index = -1;
    return did;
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

SetCurrentOutcome SetCurrentBtnClick(Game& g, Context& ctx, Outcome& did)
{
    if (g.IsBusy())
        return SetCurrentOutcome::Done;
    // The letters typed for this puzzle are what Set as current finishes, not a change to
    // offer for saving first.
    if (!saveload::ConfirmSaveChanges(g, ctx, did, false))
        return SetCurrentOutcome::Cancelled;
    PuzzleRecord& c = g.Puzzle();
    // The shown puzzle's size: the strings and the grid both have it.
    const int n = c.Size > 0 ? c.Size : 0;
    const Answer answer = ctx.prompter.ask(Message::Tr("Current grid contents will become permanent hint when "
                                           "puzzle is saved.  Continue?"),
                                           Buttons::YesNo);
    // Closing the box (Escape) is no answer to go on with.
    if (answer == Answer::Cancel)
        return SetCurrentOutcome::Cancelled;
    if (answer == Answer::Yes) {
        TakeGridAsHints(g, n);
        did = Outcome::FreshStart();   // a new starting position
    }
    const auto total = static_cast<int>(g.Page.Available.size() + g.State.HintCells.size());
    const std::string& box = g.Page.Available;
    if (!AllPuzzleLetters(box)) {
        // Play places letters only: a digit or a blank in the pool could never be placed, and
        // the game could not be kept.
        ctx.prompter.inform(Message::Tr("The Available letters must be letters from A to Z\rcorrect and retry"));
    } else if (total == n * n) {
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
        did = Outcome::FreshStart();
    } else {
        ctx.prompter.inform(Message::Tr("There must be %1 Available letters + prefilled grid letters\rYou have "
                                    "defined %2 letters, correct and retry")
                                .Arg(n * n)
                                .Arg(total));
    }
    show::HideStopPanel(g, ctx);
    return SetCurrentOutcome::Done;
}

bool AvailableKeyDown(Game& g, Context& ctx, Outcome& did)
{
    // Refused while a search runs, like every handler that changes the current puzzle (the box
    // is read-only then).
    if (g.IsBusy())
        return true;
    if (g.State.PuzzleMode == pmManualEntry || g.State.PuzzleMode == pmModify)
        return true;
    if (ctx.prompter.ask(Message::Tr("Do you want to switch to modify mode? (Any existing solution will be "
                         "removed.)"),
                         Buttons::YesNo) != Answer::Yes)
        return false;
    if (!saveload::ConfirmSaveChanges(g, ctx, did))
        return false;

    did = Outcome::FreshStart();   // a puzzle being set up: its grid emptied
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
        Message::Tr("Enter %1 letters here, then enter initial hint letters from this set into the grid.").Arg(rows * rows));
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

Outcome AvailableKeyUp(Game& g, Context& ctx, const std::string& text)
{
    if (g.IsBusy())
        return {};
    const int n = g.State.GridSize;
    std::string sorted = BoxLetters(text, static_cast<std::size_t>(n > 0 ? n * n : 0));
    if (sorted.size() != text.size())
        ctx.prompter.beep();
    // In plain play (no puzzle being set up, the user answered No to modify mode) the box only
    // shows the pool: a typed key must not become the pool, or a partly placed puzzle would
    // count more letters than its grid holds, and no Set-as-current check would catch it. The
    // box goes back to showing the pool.
    if (!g.SettingUp()) {
        g.Page.Available = g.Pool();
        return {};
    }
    SortLetters(sorted);
    // Letters typed for a puzzle being set up are work that no later action may drop unasked.
    if (sorted != g.Page.Available)
        g.State.TypedUnsaved = true;
    g.Page.Available = sorted;
    // A full set of letters is the new puzzle's pool: where its play begins.
    if (sorted.size() != static_cast<std::size_t>(g.State.GridSize * g.State.GridSize) || sorted == g.Pool())
        return {};
    g.Puzzle().FillLetters = sorted;
    return Outcome::FreshStart();
}

}  // namespace quadlex::sources
