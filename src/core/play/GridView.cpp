// Showing the current puzzle: ShowCase, RefreshBoard and the Restart button.
#include "app/MainModel.h"

namespace quadlex {

namespace {

bool SizeIsPlayable(int size) { return size >= 3 && size <= 5; }

}  // namespace

void MainModel::ShowCase()
{
    TCaserec& c = State.CurrentCase;
    State.GridSize = c.Size;
    // ASCII only: the locale the window runs in must not change which bytes are letters.
    for (char& ch : c.FillLetters)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    SortLetters(c.FillLetters);

    // Sizes outside 3..5 and grids of the wrong length only come from hand-edited files; they
    // are refused with the same message, so no later step indexes past the puzzle's strings.
    const auto cells = static_cast<std::size_t>(c.Size > 0 ? c.Size * c.Size : 0);
    const bool shapeOk = SizeIsPlayable(c.Size) && c.GridLetters.size() == cells;
    const bool skipCount = SizeIsPlayable(c.Size) && State.PuzzleMode == pmManualEntry;
    const bool countOk = c.FillLetters.size() + static_cast<std::size_t>(CountLetters(c.GridLetters)) == cells;
    if (!shapeOk || (!skipCount && !countOk)) {
        m_prompter.inform("Error in puzzle definition Size must be 3, 4, or 5 and GridLetters + "
                          "FillLetters must be Size*Size");
        HideStopPanel();
        return;
    }

    RefreshBoard();
    Grid.SetSize(c.Size, c.Size);
    for (int r = 0; r < c.Size; ++r)
        for (int col = 0; col < c.Size; ++col) {
            const char ch = c.GridLetters[static_cast<std::size_t>(r * c.Size + col)];
            Grid.SetCell(col, r, ch == '.' ? std::string() : std::string(1, ch));
        }
    State.GridSize = c.Size;

    CurrentLbl = "Current Puzzle: " + c.Name;
    DIcSizeLbl = DictionaryName(c.Dictionary) + " dictionary used";
    ShowSolvedLabel();
    UniqueLbl = c.Unique ? "All words must be unique" : "Duplicate words are allowed";
    GridSizeLbl = "Grid size is " + std::to_string(c.Size) + " x " + std::to_string(c.Size);
    HideStopPanel();
    m_host.RefreshWindow();
}

void MainModel::RefreshBoard()
{
    const TCaserec& c = State.CurrentCase;
    Available = c.FillLetters;
    ScoreLbl = "Score: " + std::to_string(State.Score);
    ShowSolvedLabel();
    for (int r = 0; r < c.Size; ++r)
        for (int col = 0; col < c.Size; ++col) {
            const auto p = static_cast<std::size_t>(r * c.Size + col);
            const char ch = p < c.GridLetters.size() ? c.GridLetters[p] : '.';
            Grid.SetCell(col, r, ch == '.' ? std::string(" ") : std::string(1, ch));
        }
    m_host.RefreshWindow();
}

void MainModel::ShowSolvedLabel()
{
    SolvedLbl = std::string("Solution is ") + (State.CurrentCase.Solution.empty() ? "Unknown" : "Known");
}

void MainModel::ResetBtnClick()
{
    // Refused while a search runs: the search would write its result over the restarted puzzle.
    if (IsBusy())
        return;
    RestartPuzzle(State);
    RefreshBoard();
}

}  // namespace quadlex
