// Where the current puzzle comes from: the puzzle-source choice (load, generate, manual entry,
// modify), "Set as current puzzle", and the letters box in which a puzzle's letters are typed.
#include "app/MainModel.h"

namespace quadlex {

void MainModel::OpsGrp1Click(int index)
{
    OpsGrp1Index = index;
    // No puzzle may be loaded, created or modified while a search works on the current one.
    if (IsBusy() || !ConfirmSaveChanges()) {
        OpsGrp1Index = -1;
        return;
    }
    TCaserec& c = State.CurrentCase;
    switch (index) {
    case 0:   // Load a puzzle
        OpsGrp1Index = -1;
        State.PuzzleMode = pmPlay;
        FrontMemo = GuideMemo::Play;
        LoadPuzzle();
        break;
    case 1:   // Generate a new puzzle
        FrontMemo = GuideMemo::Gen;
        if (m_prompter.showOptionsDialog()) {
            State.PuzzleMode = pmManualEntry;
            OpsGrp1Index = -1;
            genBtnClick();
        }
        break;
    case 2:   // Manually enter a new puzzle
        FrontMemo = GuideMemo::New;
        if (m_prompter.showOptionsDialog()) {
            SetCurrentBtnVisible = true;
            State.PuzzleMode = pmManualEntry;
            NewBlankPuzzle();
            ShowCase();
        } else {
            State.PuzzleMode = pmPlay;
        }
        break;
    case 3: {   // Modify the current puzzle
        FrontMemo = GuideMemo::Change;
        // The dialog opens on the puzzle's own word list and uniqueness rule, so that OK without
        // a change changes nothing (its settings may still be those of an earlier new puzzle).
        SetDicChoice(c.Dictionary);
        Options.UniqueWordsBox = c.Unique;
        // The mode becomes pmModify only after the dialog; its size must stay fixed already.
        m_optionsForModify = true;
        const bool ok = m_prompter.showOptionsDialog();
        m_optionsForModify = false;
        if (!ok)
            break;
        State.PuzzleMode = pmModify;
        SetCurrentBtnVisible = true;
        // A dialog without a chosen word list (a stored puzzle with an unknown one) keeps it.
        if (Options.DicGrp >= 0) {
            if (!State.Modified && Options.DicGrp != c.Dictionary)
                State.Modified = true;
            c.Dictionary = Options.DicGrp;
        }
        if (!State.Modified && Options.UniqueWordsBox != c.Unique)
            State.Modified = true;
        c.Unique = Options.UniqueWordsBox;
        DIcSizeLbl = DictionaryName(c.Dictionary) + " dictionary used";
        UniqueLbl = c.Unique ? "All words must be unique" : "Duplicate words are allowed";
        break;
    }
    default:
        break;
    }
    OpsGrp1Index = -1;
    m_host.RefreshWindow();
}

void MainModel::SetCurrentBtnClick()
{
    SetCurrentPuzzle();
}

MainModel::SetCurrentOutcome MainModel::SetCurrentPuzzle()
{
    if (IsBusy())
        return SetCurrentOutcome::Done;
    // The letters typed for this puzzle are what Set as current finishes, not a change to
    // offer for saving first.
    if (!ConfirmSaveChanges(false))
        return SetCurrentOutcome::Cancelled;
    TCaserec& c = State.CurrentCase;
    // The shown puzzle's size: the strings and the grid both have it.
    const int n = c.Size > 0 ? c.Size : 0;
    const Answer answer = m_prompter.ask("Current grid contents will become permanent hint when "
                                         "puzzle is saved.  Continue?",
                                         Buttons::YesNo);
    // Closing the box (Escape) is no answer to go on with.
    if (answer == Answer::Cancel)
        return SetCurrentOutcome::Cancelled;
    if (answer == Answer::Yes) {
        State.GridSize = n;
        State.HintCells.clear();
        std::string grid(static_cast<std::size_t>(n * n), '.');
        for (int col = 0; col < n; ++col)
            for (int row = 0; row < n; ++row)
                if (const char letter = Grid.LetterAt(col, row)) {
                    grid[static_cast<std::size_t>(row * n + col)] = letter;
                    State.HintCells.push_back({col, row});
                }
        c.GridLetters = grid;
        c.InitialGrid = c.GridLetters;
        c.HintCount = static_cast<std::int32_t>(State.HintCells.size());
    }
    const auto total = static_cast<int>(Available.size() + State.HintCells.size());
    if (total == n * n) {
        // The count is of what the window shows, so the pool is what the box shows. They differ
        // only after a declined search put the known solution on the grid and emptied the box;
        // keeping the old pool there would leave more letters than cells.
        c.FillLetters = Available;
        State.Modified = true;
        State.TypedUnsaved = false;
        // A new puzzle: what was scored while typing it in is no score of its own.
        State.Score = 0;
        ShowCase();
        State.PuzzleMode = pmPlay;
        SetCurrentBtnVisible = false;
    } else {
        m_prompter.inform("There must be " + std::to_string(n * n) +
                          " Available letters + prefilled grid letters\rYou have defined " +
                          std::to_string(total) + " letters, correct and retry");
    }
    HideStopPanel();
    m_host.RefreshWindow();
    return SetCurrentOutcome::Done;
}

bool MainModel::AvailableKeyDown()
{
    // Refused while a search runs, like every handler that changes the current puzzle (the box
    // is read-only then).
    if (IsBusy())
        return true;
    if (State.PuzzleMode == pmManualEntry || State.PuzzleMode == pmModify)
        return true;
    if (m_prompter.ask("Do you want to switch to modify mode? (Any existing solution will be "
                       "removed.)",
                       Buttons::YesNo) != Answer::Yes)
        return false;
    if (!ConfirmSaveChanges())
        return false;

    TCaserec& c = State.CurrentCase;
    State.PuzzleMode = pmModify;
    State.HintCells.clear();
    c.Solution.clear();
    c.HighScore = 0;
    SetCurrentBtnVisible = true;
    State.Score = 0;
    const int rows = Grid.RowCount();
    m_prompter.inform("Enter " + std::to_string(rows * rows) +
                      " letters here, then enter initial hint letters from this set into the grid.");
    for (int row = 0; row < Grid.RowCount(); ++row)
        for (int col = 0; col < Grid.ColCount(); ++col) {
            Grid.SetCell(col, row, " ");
            const auto pos = static_cast<std::size_t>(row * c.Size + col);
            if (col < c.Size && pos < c.GridLetters.size())
                c.GridLetters[pos] = '.';
        }
    c.HintCount = 0;
    c.InitialGrid = c.GridLetters;
    m_host.RefreshWindow();
    return true;
}

void MainModel::AvailableKeyUp(const std::string& text)
{
    if (IsBusy())
        return;
    // In plain play (no puzzle being set up, the user answered No to modify mode) the box only
    // shows the pool: a typed key must not become the pool, or a partly placed puzzle would
    // count more letters than its grid holds, and no Set-as-current check would catch it. The
    // box goes back to showing the pool.
    const bool settingUp = SetCurrentBtnVisible;
    if (!settingUp && (State.PuzzleMode == pmPlay || State.PuzzleMode == pmReady)) {
        Available = State.CurrentCase.FillLetters;
        m_host.RefreshWindow();
        return;
    }
    std::string sorted = text;
    SortLetters(sorted);
    // Letters typed for a puzzle being set up are work that no later action may drop unasked.
    if (sorted != Available)
        State.TypedUnsaved = true;
    Available = sorted;
    if (sorted.size() == static_cast<std::size_t>(State.GridSize * State.GridSize))
        State.CurrentCase.FillLetters = sorted;
    m_host.RefreshWindow();
}

}  // namespace quadlex
