// The completion check after every key release on the grid, the dictionary test of a full grid,
// and the hint button.
#include "app/MainModel.h"

#include <algorithm>

#include "common/Random.h"

namespace quadlex {

namespace {

// An empty cell text stands for an empty cell just as the blank does, so that it can never
// shorten a word into a valid one.
std::string CellText(const Board& grid, int col, int row)
{
    const std::string& text = grid.Cell(col, row);
    return text.empty() ? std::string(" ") : text;
}

// The first position in reading order whose letter differs from the solution's, or npos.
std::size_t FirstWrongLetter(const TCaserec& c, std::size_t cells)
{
    const std::size_t scan = std::min({cells, c.GridLetters.size(), c.Solution.size()});
    for (std::size_t p = 0; p < scan; ++p)
        if (c.GridLetters[p] != '.' && c.GridLetters[p] != c.Solution[p])
            return p;
    return std::string::npos;
}

// A letter of the starting position is no longer on its cell. Such a grid can be all words
// and still be no solution of this puzzle: stored as its Solution, it would mark the puzzle's
// own hint wrong after a restart.
bool MovesAStartingLetter(const TCaserec& c)
{
    const std::size_t n = std::min(c.InitialGrid.size(), c.GridLetters.size());
    for (std::size_t p = 0; p < n; ++p)
        if (c.InitialGrid[p] != '.' && c.GridLetters[p] != c.InitialGrid[p])
            return true;
    return false;
}

const char* const kValidButMoved = "You found a valid grid! \r   Congratulations!\rIt moves a letter of "
                                   "the starting position, so it is not kept as the puzzle's solution.";

}  // namespace

void MainModel::CheckCompletion()
{
    TCaserec& c = State.CurrentCase;
    if (!c.FillLetters.empty())
        return;
    const auto cells = static_cast<std::size_t>(State.GridSize * State.GridSize);
    if (cells > 0 && c.Solution.size() == cells) {
        // The high score counts for any full grid with a known solution, right or not.
        std::string highScore;
        if (State.Score > c.HighScore) {
            highScore = "\rYou have the new high score of " + std::to_string(State.Score);
            c.HighScore = State.Score;
            State.Modified = true;
        }
        if (c.GridLetters == c.Solution) {
            m_host.RefreshWindow();   // the last letter shows behind the message
            m_prompter.inform("You solved it! \r   Congratulations!" + highScore);
        } else if (AllWordsValid()) {
            if (MovesAStartingLetter(c))
                m_prompter.inform(kValidButMoved);
            else if (m_prompter.ask("You have a valid solution which doesn't match previous "
                                    "solution\rReplace previous?",
                                    Buttons::YesNo) == Answer::Yes)
                c.Solution = c.GridLetters;
        }
        return;
    }
    if (AllWordsValid()) {
        if (MovesAStartingLetter(c)) {
            m_prompter.inform(kValidButMoved);
            return;
        }
        m_prompter.inform("You found a solution! \r   Congratulations!");
        c.Solution = c.GridLetters;
        ShowSolvedLabel();
        m_host.RefreshWindow();
    }
}

bool MainModel::AllWordsValid()
{
    const int n = State.GridSize;
    for (int col = 0; col < n; ++col) {
        std::string word;
        for (int row = 0; row < n; ++row)
            word += CellText(Grid, col, row);
        if (!m_dic.IsValidWord(word))
            return false;
    }
    for (int row = 0; row < n; ++row) {
        std::string word;
        for (int col = 0; col < n; ++col)
            word += CellText(Grid, col, row);
        if (!m_dic.IsValidWord(word))
            return false;
    }
    return true;
}

void MainModel::HintBrnClick()
{
    // Refused while a search runs: the search would write its result over the hinted puzzle.
    if (IsBusy())
        return;
    const TCaserec& c = State.CurrentCase;
    // A full grid still has a hint to give when one of its letters is wrong: taking it back.
    const auto cells = static_cast<std::size_t>(State.GridSize * State.GridSize);
    if (c.Solution.empty() || (c.FillLetters.empty() && FirstWrongLetter(c, cells) == std::string::npos)) {
        m_prompter.inform("Hints are only available for solved puzzles");
        return;
    }
    State.PuzzleMode = pmPlay;
    GiveHint();
    // The hint that places the last letter finishes the puzzle as a typed one would.
    CheckCompletion();
}

void MainModel::GiveHint()
{
    TCaserec& c = State.CurrentCase;
    const auto cells = static_cast<std::size_t>(State.GridSize * State.GridSize);
    if (cells == 0 || c.Solution.size() != cells) {
        m_prompter.inform("Cannot pre-fill, solution not yet calculated");
        return;
    }

    // First take back the earliest wrong letter, if there is one.
    if (const std::size_t p = FirstWrongLetter(c, cells); p != std::string::npos) {
        c.FillLetters += c.GridLetters[p];
        SortLetters(c.FillLetters);
        c.GridLetters[p] = '.';
        --State.Score;
        RefreshBoard();
        return;
    }

    State.GridSize = c.Size;
    const int n = State.GridSize;
    if (n > 0 && !c.FillLetters.empty()) {
        const auto drawn = static_cast<std::size_t>(
            ProgramRandom().below(static_cast<int>(c.FillLetters.size())));
        const char letter = c.FillLetters[drawn];
        const std::size_t end = std::min(c.Solution.size(), c.GridLetters.size());
        for (std::size_t i = 0; i < end; ++i) {
            if (c.GridLetters[i] != '.' || c.Solution[i] != letter)
                continue;
            const TCell cell{static_cast<std::int32_t>(i) % n, static_cast<std::int32_t>(i) / n};
            // A cell is a hint at most once, also when a wrong hint letter was taken back above.
            if (std::find(State.HintCells.begin(), State.HintCells.end(), cell) == State.HintCells.end())
                State.HintCells.push_back(cell);
            c.GridLetters[i] = letter;
            c.FillLetters.erase(drawn, 1);
            --State.Score;
            break;
        }
    }
    RefreshBoard();
}

}  // namespace quadlex
