// A full grid is checked against the solution and the word list; hints place the solution's
// letters one at a time.
#include "core/play/Completion.h"

#include <algorithm>

#include "core/play/PlayRun.h"
#include "core/play/Show.h"

namespace quadlex::completion {

namespace {

// A letter of the starting position is no longer on its cell. Such a grid can be all words
// and still be no solution of this puzzle: stored as its Solution, it would mark the puzzle's
// own hint wrong after a restart.
bool MovesAStartingLetter(const PuzzleRecord& c)
{
    const std::size_t n = std::min(c.InitialGrid.size(), c.GridLetters.size());
    for (std::size_t p = 0; p < n; ++p)
        if (c.InitialGrid[p] != '.' && c.GridLetters[p] != c.InitialGrid[p])
            return true;
    return false;
}

const Message kValidButMoved = Message::Tr("You found a valid grid! \r   Congratulations!\rIt moves a letter of "
                                   "the starting position, so it is not kept as the puzzle's solution.");

}  // namespace

void CheckCompletion(Game& g, Context& ctx)
{
    PuzzleRecord& c = g.Puzzle();
    if (!c.FillLetters.empty())
        return;
    // Once per grid: a key released after the box (even the key that closed it) or the solved
    // grid brought back by undo is no new solve, and nothing is told of it again.
    const bool told = c.GridLetters == g.Run.Told;
    const auto cells = static_cast<std::size_t>(g.State.GridSize * g.State.GridSize);
    if (cells > 0 && c.Solution.size() == cells) {
        // The high score counts for any full grid with a known solution, right or not.
        const bool highScore = g.State.Score > c.HighScore;
        if (highScore) {
            c.HighScore = g.State.Score;
            g.State.Modified = true;
        }
        if (told)
            return;
        if (IsSolved(c)) {
            g.Run.Told = c.GridLetters;
            const playrun::SolveReport report = playrun::Solved(g, ctx);
            ctx.prompter.inform(highScore ? Message::Tr("You solved it! \r   Congratulations!\rYou have the new high "
                                                    "score of %1")
                                                .Arg(g.State.Score)
                                          : Message::Tr("You solved it! \r   Congratulations!"));
            playrun::Tell(ctx, report);
        } else if (AllWordsValid(g, ctx.dic)) {
            g.Run.Told = c.GridLetters;
            if (MovesAStartingLetter(c))
                ctx.prompter.inform(kValidButMoved);
            else if (ctx.prompter.ask(Message::Tr("You have a valid solution which doesn't match previous "
                                      "solution\rReplace previous?"),
                                      Buttons::YesNo) == Answer::Yes)
                c.Solution = c.GridLetters;
        }
        return;
    }
    if (!told && AllWordsValid(g, ctx.dic)) {
        g.Run.Told = c.GridLetters;
        if (MovesAStartingLetter(c)) {
            ctx.prompter.inform(kValidButMoved);
            return;
        }
        const playrun::SolveReport report = playrun::Solved(g, ctx);
        ctx.prompter.inform(Message::Tr("You found a solution! \r   Congratulations!"));
        c.Solution = c.GridLetters;
        show::ForgetOtherOneSolution(g);
        playrun::Tell(ctx, report);
    }
}

bool AllWordsValid(const Game& g, Dictionary& dic)
{
    // An empty cell reads as a blank (so does one off the board), so it can never shorten a
    // word into a valid one.
    const int n = g.State.GridSize;
    auto line = [&](int fixed, bool column) {
        std::string word;
        for (int i = 0; i < n; ++i)
            word += column ? g.Grid.Cell(fixed, i) : g.Grid.Cell(i, fixed);
        return word;
    };
    for (int col = 0; col < n; ++col)
        if (!dic.IsValidWord(line(col, true)))
            return false;
    for (int row = 0; row < n; ++row)
        if (!dic.IsValidWord(line(row, false)))
            return false;
    return true;
}

Outcome HintBrnClick(Game& g, Context& ctx)
{
    // Refused while a search runs: the search would write its result over the hinted puzzle.
    if (g.IsBusy())
        return {};
    const PuzzleRecord& c = g.Puzzle();
    // A full grid still has a hint to give when one of its letters is wrong: taking it back.
    const auto cells = static_cast<std::size_t>(g.State.GridSize * g.State.GridSize);
    if (c.Solution.empty() || (c.FillLetters.empty() && FirstWrongLetter(c, cells) == std::string::npos)) {
        ctx.prompter.inform(Message::Tr("Hints are only available for solved puzzles"));
        return {};
    }
    g.State.PuzzleMode = pmPlay;
    Outcome did;
    if (cells == 0 || c.Solution.size() != cells) {
        ctx.prompter.inform(Message::Tr("Cannot pre-fill, solution not yet calculated"));
    } else {
        did = Play(g, Move::Hint());
        if (did.Kind == MoveKind::Move)
            playrun::HintTaken(g);
        show::RefreshBoard(g);
    }
    CheckCompletion(g, ctx);
    return did;
}

}  // namespace quadlex::completion
