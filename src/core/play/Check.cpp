#include "core/play/Check.h"

#include "core/play/PlayRun.h"

namespace quadlex::check {

namespace {

// How many of the player's letters a check finds on the grid as it shows, and how many of
// them it marks wrong (givens are left out: their ink never changes).
struct Letters {
    int player = 0;
    int wrong = 0;
    bool shownArePlaced = true;   // every cell shows the puzzle's own letter
};

Letters Count(const Game& g)
{
    Letters n;
    const int size = g.State.GridSize;
    const InkRules checking{false, true};
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col) {
            if (g.ShownLetter(col, row) != g.PlacedLetter(col, row))
                n.shownArePlaced = false;
            const CellLook look = CellInk(g, col, row, checking);
            if (look.letter == 0 || look.Given())
                continue;
            ++n.player;
            if (look.ink == Ink::Wrong)
                ++n.wrong;
        }
    return n;
}

}  // namespace

bool CanCheck(const Game& g)
{
    const PuzzleRecord& c = g.Puzzle();
    const int n = g.State.GridSize;
    if (g.IsBusy() || g.SettingUp() || g.Options.JudgeAsTypedBox || Showing(g) || n <= 0 ||
        c.Solution.size() != static_cast<std::size_t>(n * n) || IsSolved(c))
        return false;
    const Letters letters = Count(g);
    // After a declined search the grid shows the known solution over the player's letters.
    return letters.shownArePlaced && letters.player > 0;
}

Outcome CheckLetters(Game& g, Context& ctx)
{
    if (!CanCheck(g))
        return {};
    g.CheckedGrid = g.Puzzle().GridLetters;
    --g.State.Score;
    playrun::HintTaken(g);
    Outcome did;
    did.Paid = 1;
    if (Count(g).wrong == 0)
        ctx.prompter.inform(Message::Tr("All your letters on the grid are right."));
    return did;
}

bool Showing(const Game& g)
{
    return !g.CheckedGrid.empty() && g.CheckedGrid == g.Puzzle().GridLetters;
}

InkRules RulesOf(const Game& g)
{
    return {g.Options.JudgeAsTypedBox, Showing(g)};
}

}  // namespace quadlex::check
