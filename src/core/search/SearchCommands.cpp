// The solve and generate commands of the main window: the steps around the two searches
// (questions, restart, timer, STOP panel, storing the result). The searches themselves are in
// Solver.cpp and Generator.cpp; they work on their own copies, so the current puzzle is written
// only here, once they have ended, and only with the size they started with.
#include <string>
#include <utility>

#include "app/MainModel.h"
#include "common/Random.h"
#include "search/Generator.h"
#include "search/Solver.h"

namespace quadlex {

namespace {

void ClearGridForGeneration(MainModel& m)
{
    m.Available.clear();
    m.State.PuzzleMode = pmReady;
    m.SetCurrentBtnVisible = false;
    for (int r = 0; r < m.Grid.RowCount(); ++r)
        for (int c = 0; c < m.Grid.ColCount(); ++c)
            m.Grid.SetCell(c, r, " ");
}

}  // namespace

void MainModel::SearchBtnClick()
{
    if (IsBusy())
        return;
    if (State.PuzzleMode == pmManualEntry)
        switch (m_prompter.ask("End manual entry mode and set as current puzzle?", Buttons::YesNo)) {
        case Answer::Yes:
            // Cancelled there too: no search on a puzzle the user stopped setting up.
            if (SetCurrentPuzzle() == SetCurrentOutcome::Cancelled)
                return;
            break;
        case Answer::No: break;
        case Answer::Cancel: return;   // closing the box is no answer to go on with
        }
    ShowCase();

    TCaserec& c = State.CurrentCase;
    const int n = c.Size;
    const auto cells = static_cast<std::size_t>(n > 0 ? n * n : 0);
    // A puzzle of a size the grid can't show, or whose strings don't fit its size, came from a
    // hand-edited file; ShowCase has said so, and there is nothing the search could index.
    if (n < 3 || n > 5 || c.GridLetters.size() != cells || c.InitialGrid.size() != cells)
        return;

    if (c.Solution.size() == cells) {
        if (m_prompter.ask("Solution already exists, search anyway?", Buttons::YesNo) != Answer::Yes) {
            for (int r = 0; r < n; ++r)
                for (int col = 0; col < n; ++col)
                    Grid.SetCell(col, r, std::string(1, c.Solution[static_cast<std::size_t>(r * n + col)]));
            Available.clear();
            m_host.RefreshWindow();
            return;
        }
    }

    ResetBtnClick();
    State.TestCount = 0;
    State.StartTime = Now();
    m_host.StartTimer();
    State.StopRequested = 0;
    ShowStopPanel();

    SolveInput input;
    input.N = n;
    input.Placed.assign(cells, '.');
    for (int r = 0; r < n; ++r)
        for (int col = 0; col < n; ++col)
            if (const char letter = Grid.LetterAt(col, r))
                input.Placed[static_cast<std::size_t>(r * n + col)] = letter;
    if (GatherLetterPool(n, c.FillLetters, input.Placed).size() != cells) {
        m_host.StopTimer();
        HideStopPanel();
        m_prompter.inform("There must be " + std::to_string(cells) + " letters in grid + letters area");
        return;
    }
    input.Grid = c.GridLetters;
    input.Letters = c.FillLetters;
    input.Unique = c.Unique;

    SearchHooks hooks{[this] { m_host.PumpMessages(); }, State.StopRequested, State.TestCount};
    const std::optional<std::string> grid = SolveQuadlex(input, m_dic.WholeWordsOfLength(n), hooks);
    // The labels show where this search ended, not its last tick.
    m_host.StopTimer();
    Timer1Timer();
    const bool unwatched = std::exchange(m_searchUnwatched, false);

    std::string message = "No solution found";
    // The size can't change while the search runs (everything that could change it is refused
    // while busy); the test keeps a result of one size out of a puzzle of another all the same.
    if (grid && c.Size == n) {
        for (int r = 0; r < n; ++r)
            for (int col = 0; col < n; ++col)
                Grid.SetCell(col, r, std::string(1, (*grid)[static_cast<std::size_t>(r * n + col)]));
        if (c.Solution.empty()) {
            c.Solution = *grid;
            TransposeSolution(State);
            State.Modified = true;
        } else {
            TransposeSolution(State);
            if (*grid != c.Solution && *grid != State.TransposedSolution &&
                m_prompter.ask("Replace previous non-matching solution?", Buttons::YesNo) == Answer::Yes) {
                c.Solution = *grid;
                TransposeSolution(State);
                State.Modified = true;
            }
        }
        c.FillLetters.clear();
        c.GridLetters = *grid;
        message = "Solution found";
        RefreshBoard();
    }
    HideStopPanel();
    if (!unwatched)
        m_prompter.inform(message);
}

void MainModel::genBtnClick()
{
    if (IsBusy())
        return;
    NewBlankPuzzle();
    ShowCase();
    ClearGridForGeneration(*this);
    SolvetimeLbl = "0:0.000 (Min:Sec)";
    State.StartTime = Now();
    m_host.StartTimer();
    m_host.RefreshWindow();

    const int n = State.CurrentCase.Size;
    const bool unique = Options.UniqueWordsBox;
    const std::vector<std::string> words = m_dic.WholeWordsOfLength(n);
    State.StopRequested = 0;
    ShowStopPanel();
    State.TestCount = 0;

    SearchHooks hooks{[this] { m_host.PumpMessages(); }, State.StopRequested, State.TestCount};
    // Once stopped the search ends whatever the answer, so the question is not asked.
    const KeepLookingFn keepLooking = [this](std::int64_t tries) {
        return State.StopRequested == 0 &&
               m_prompter.ask("No solution after trying " + std::to_string(tries) +
                                  " start words.  Keep looking?",
                              Buttons::YesNo) == Answer::Yes;
    };
    const std::optional<std::string> square =
        GenerateQuadlex(n, unique, words, ProgramRandom(), hooks, keepLooking);
    m_prompter.setBusyCursor(false);
    m_host.StopTimer();
    Timer1Timer();
    const bool unwatched = std::exchange(m_searchUnwatched, false);

    TCaserec& c = State.CurrentCase;
    if (square && c.Size == n) {
        c.Solution = *square;
        State.Score = 0;
        State.HintCells = {TCell{0, 0}};
        c.HintCount = 1;
        c.Name = NewPuzzleName("GenCase");
        c.GridLetters.assign(square->size(), '.');
        c.GridLetters[0] = (*square)[0];
        c.FillLetters = square->substr(1);
        SortLetters(c.FillLetters);
        c.InitialGrid = c.GridLetters;
        ShowCase();
    } else {
        // The blank puzzle stays, as the grid already shows it; showing it again would only add
        // a definition error (it has no letters) to "No solution found". The search is over,
        // so the STOP panel goes before the message, as it does after a solve.
        HideStopPanel();
        if (!unwatched)
            m_prompter.inform("No solution found");
    }
    HideStopPanel();
    m_host.FocusGrid();
}

}  // namespace quadlex
