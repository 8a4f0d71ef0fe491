#pragma once
// Difficulty levels: how a puzzle is rated by what the deduction solver needs, and how a
// generated square gets the givens of a level. Every level's puzzle has one solution.
//
// Rating, from the deduction solver's run on the puzzle (word steps first, see Deduction.h):
//   Easy    it finishes on word steps alone: some row or column has one fitting word at every step;
//   Medium  it finishes, with fewer than N cell steps;
//   Hard    it finishes, with N or more cell steps;
//   Expert  it stops short, and a count finds exactly one solution: somewhere a guess is needed.
// A puzzle with no solution or several has no level.
//
// Givens, all starting from the hints that leave the square the only solution (OneSolution.h),
// which are Expert's own; each given more is one cell of the square, chosen greedily:
//   Easy    the cell with which word steps fill the most, until word steps alone finish;
//   Medium  the same choice, until the solver finishes with fewer than N cell steps;
//   Hard    the cell with which word and cell steps fill the most (the most telling cell), until
//           the solver finishes (not a proven minimum);
//   Expert  none.
// A square whose puzzle rates otherwise (its Expert hints already leave nothing to guess, its
// Hard givens too few cell steps) is passed over for the next square.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Random.h"
#include "core/puzzle/Difficulty.h"
#include "core/search/Deduction.h"
#include "core/search/Generator.h"
#include "core/search/SearchHooks.h"

namespace quadlex {

// The words a level's puzzle is made and rated with: the completion check's words of one size
// (CountWords with CountRule::Completion), as a list for the count and for the deduction.
struct LevelWords {
    LevelWords(std::vector<std::string> checked, int n);
    int N;
    std::vector<std::string> Checked;
    DeductionWords Deduction;
};

struct PuzzleRating {
    Difficulty Level = Difficulty::None;   // None: no solution, several, or the count was stopped
    int Givens = 0;                        // letters on the starting grid
    DeductionResult Steps;                 // the deduction solver's run
    std::string Solution;                  // the one solution, when there is exactly one
    bool Stopped = false;
};

// The level of a run that finished (Easy, Medium or Hard); None for one that stopped short.
Difficulty LevelOfDeduction(const DeductionResult& run, int n);

// Rates the puzzle `grid` (N×N, '.' for an empty cell) with `pool` (the letters not on it).
PuzzleRating RatePuzzle(const LevelWords& words, const std::string& grid, const std::string& pool,
                        SearchHooks& hooks);

// The starting grid of `level` for `square` (N×N letters, a grid of `words`) from its
// one-solution hints `start`. The puzzle is not checked against the level: RatePuzzle says.
std::string GivensForLevel(Difficulty level, const std::string& square, const std::string& start,
                           const LevelWords& words);

struct LevelPuzzle {
    std::string Square;   // the solution
    std::string Start;    // the givens on the grid, '.' elsewhere
    PuzzleRating Rating;
};

// Squares to make puzzles of: the next one, or nothing when there are no more (a stop).
using SquareSource = std::function<std::optional<std::string>()>;
// How many squares a generation at a level looks at before it gives up, and how many tries the
// generator makes for one square: a level's puzzle may take a few dozen squares, so the keep-
// looking question after every 16th try would end most such runs.
inline constexpr int kLevelSquareTries = 4000;

// The generator's squares (GenerateQuadlex) for a generation at a level. The referenced
// arguments must outlive the source.
SquareSource GeneratorSquares(int n, bool unique, const std::vector<std::string>& words, Random& random,
                              SearchHooks& hooks, const SquareTest& keep = {});

// The first square from `next` whose puzzle at `level` rates as that level (Easy to Expert);
// nothing when `next` runs out, the search is stopped, or kLevelSquareTries squares had none.
// The one-solution hints count on `threads` threads; the puzzle is the same for any number.
std::optional<LevelPuzzle> MakeLevelPuzzle(Difficulty level, const SquareSource& next, const LevelWords& words,
                                           SearchHooks& hooks, int threads = 1);

}  // namespace quadlex
