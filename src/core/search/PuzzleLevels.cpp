/*
 * Makes a puzzle of a wanted level by trial: squares are pulled from a source, each gets its
 * one-solution hints, more givens are added until the deduction solver meets the level's
 * condition, and the result is rated afresh. Only a puzzle whose rating equals the wanted level is
 * returned. The search hooks run through the whole chain, so one stop flag ends the square search,
 * the solution counts and the outer loop.
 */
#include "core/search/PuzzleLevels.h"

#include <algorithm>

#include "core/puzzle/PuzzleRecord.h"
#include "core/search/Generator.h"
#include "core/search/OneSolution.h"
#include "core/search/SolutionCount.h"

namespace quadlex {

namespace {

// Adds cells of `square` to `start` one at a time, each the one with which `pick`'s rules fill
// the most cells (the earlier in reading order on a tie), until `done` holds for the solver's run
// on the puzzle.
std::string AddGivens(const std::string& square, std::string start, const LevelWords& words, DeductionRules pick,
                      const std::function<bool(const DeductionResult&)>& done)
{
    // Each round adds one given. The test for being done runs on the puzzle as a player would get
    // it, from the givens alone, and not on the grid that the rules have filled in.
    for (;;) {
        const std::string pool = PoolOf(square, start);
        if (done(Deduce(words.Deduction, start, pool)))
            return start;
        // The rules run to a standstill once, and each candidate then continues from a copy, so
        // the steps common to all candidates are not repeated.
        Deduction stalled(words.Deduction, start, pool);
        stalled.Run(pick);
        int best = -1;
        int bestEmpty = 0;
        for (int p = 0; p < static_cast<int>(square.size()); ++p) {
            if (stalled.Grid()[static_cast<std::size_t>(p)] != '.')
                continue;
            Deduction tried = stalled;
            tried.Give(p, square[static_cast<std::size_t>(p)]);
            tried.Run(pick);
            // The first candidate is taken whatever it leaves empty; after that only a strictly
            // smaller count wins, which keeps the earlier cell on a tie.
            if (best < 0 || tried.EmptyCells() < bestEmpty) {
                best = p;
                bestEmpty = tried.EmptyCells();
            }
        }
        // Every cell the rules left empty is a candidate, so a given is always found while
        // `done` fails; a full grid finishes whatever `done` asks of the steps.
        if (best < 0)
            return start;
        // Only the chosen cell becomes a given; the cells that the rules filled stay open. The
        // pool is worked out again from the new grid in the next round.
        start[static_cast<std::size_t>(best)] = square[static_cast<std::size_t>(best)];
    }
}

}  // namespace

// The deduction list is built from the member, as the parameter has been moved from by then. This
// relies on Checked being declared before Deduction in the class.
LevelWords::LevelWords(std::vector<std::string> checked, int n)
    : N(n), Checked(std::move(checked)), Deduction(Checked, n)
{
}

Difficulty LevelOfDeduction(const DeductionResult& run, int n)
{
    if (!run.Finished)
        return Difficulty::None;
    // Zero has to be tested before the comparison with n, which it would pass as Medium. For n =
    // 5, 1 to 4 cell steps are Medium and 5 are Hard.
    if (run.CellSteps == 0)
        return Difficulty::Easy;
    return run.CellSteps < n ? Difficulty::Medium : Difficulty::Hard;
}

PuzzleRating RatePuzzle(const LevelWords& words, const std::string& grid, const std::string& pool, SearchHooks& hooks)
{
    PuzzleRating rating;
    rating.Givens = CountLetters(grid);
    Deduction run(words.Deduction, grid, pool);
    rating.Steps = run.Run(DeductionRules::All);
    if (rating.Steps.Finished) {
        rating.Level = LevelOfDeduction(rating.Steps, words.N);
        rating.Solution = run.Grid();
        return rating;
    }
    // A contradiction means that no solution exists, so the count is skipped and the level stays
    // None.
    if (rating.Steps.Contradiction)
        return rating;
    SolveInput in;
    in.N = words.N;
    in.Grid = grid;
    in.Placed = grid;
    in.Letters = pool;
    std::string found;
    // A limit of 2 is enough to tell one solution from several. The callback keeps the last grid
    // it was given, which is used below only when the count is exactly one.
    const CountResult count = CountSolutions(in, words.Checked, 2, hooks, CountRule::Completion,
                                             [&found](std::string_view g) { found = g; });
    rating.Stopped = count.Stopped;
    // A stopped count may have seen one solution and not yet a second, so its number proves
    // nothing.
    if (!count.Stopped && count.Solutions == 1) {
        rating.Level = Difficulty::Expert;
        rating.Solution = found;
    }
    return rating;
}

std::string GivensForLevel(Difficulty level, const std::string& square, const std::string& start,
                           const LevelWords& words)
{
    const int n = words.N;
    switch (level) {
    case Difficulty::Easy:
        return AddGivens(square, start, words, DeductionRules::WordsOnly,
                         [](const DeductionResult& r) { return r.Finished && r.CellSteps == 0; });
    case Difficulty::Medium:
        return AddGivens(square, start, words, DeductionRules::WordsOnly,
                         [n](const DeductionResult& r) { return r.Finished && r.CellSteps < n; });
    case Difficulty::Hard:
        return AddGivens(square, start, words, DeductionRules::All,
                         [](const DeductionResult& r) { return r.Finished; });
    case Difficulty::None:
    case Difficulty::Expert:
        break;
    }
    return start;
}

SquareSource GeneratorSquares(int n, bool unique, const std::vector<std::string>& words, Random& random,
                              SearchHooks& hooks, const SquareTest& keep)
{
    // The word list, the random generator and the hooks are held by reference, the test by copy.
    return [n, unique, &words, &random, &hooks, keep] {
        // The tries of this square alone: the caller's counter also counts the other searches'
        // steps. Giving up sets the caller's stop flag, as a No to keep looking does.
        std::int64_t tries = 0;
        SearchHooks own{hooks.Pump, hooks.StopRequested, tries, hooks.PumpInterval};
        // The question comes after every 16th failed try and 4000 is a multiple of 16, so the
        // search gives up at exactly 4000 tries.
        std::optional<std::string> square = GenerateQuadlex(
            n, unique, words, random, own, [](std::int64_t t) { return t < kLevelSquareTries; }, keep);
        hooks.TestCount += tries;
        return square;
    };
}

std::optional<LevelPuzzle> MakeLevelPuzzle(Difficulty level, const SquareSource& next, const LevelWords& words,
                                           SearchHooks& hooks, int threads)
{
    if (level == Difficulty::None)
        return std::nullopt;
    for (int tries = 0; tries < kLevelSquareTries && hooks.StopRequested == 0; ++tries) {
        const std::optional<std::string> square = next();
        if (!square)
            return std::nullopt;
        const std::optional<OneSolutionStart> hints = OneSolutionHints(*square, words.Checked, hooks, threads);
        // A square without hints is passed over; if a stop was the reason, the loop condition ends
        // the search.
        if (!hints)
            continue;
        LevelPuzzle puzzle;
        puzzle.Square = *square;
        puzzle.Start = GivensForLevel(level, *square, hints->Grid, words);
        puzzle.Rating = RatePuzzle(words, puzzle.Start, PoolOf(*square, puzzle.Start), hooks);
        // A rating cut short by a stop has level None, which can't match here because None was
        // turned away at the start.
        if (puzzle.Rating.Level == level)
            return puzzle;
    }
    return std::nullopt;
}

}  // namespace quadlex
