#pragma once
// The hints that make a generated square the one grid of its puzzle. The generator's puzzle has
// the square's top-left letter as its hint and the other letters in the pool; for a square that
// is not symmetric its transpose then passes the completion check as well, and so may other
// grids. Hints are added, each a letter of the square in its own cell, until the square is the
// only grid the completion check accepts: as few as the grids found allow, each chosen so that
// the count falls fastest, a cell off the diagonal before one on it (only those tell a square
// from its transpose), then the earlier cell in reading order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/search/SearchHooks.h"

namespace quadlex {

struct OneSolutionStart {
    std::string Grid;         // N×N: the square's letters at the hints, '.' elsewhere
    std::vector<int> Hints;   // the hinted cells, r × N + c, in the order chosen; the top-left first
};

// `square`: N×N letters, row-major, every row and column a word of `words`, which are the
// completion check's words (CountWords with CountRule::Completion). Nothing when the search was
// stopped or the square is not a grid of `words`. The counts run on `threads` threads; the hints
// are the same for any number.
std::optional<OneSolutionStart> OneSolutionHints(const std::string& square, const std::vector<std::string>& words,
                                                 SearchHooks& hooks, int threads = 1);

// The fewest cells that rule out every other grid, each given as the set of cells where it
// differs from the square (bit p: cell p), in the order that makes the count fall fastest. The
// greedy choice unless a smaller set turns up within a bounded search.
std::vector<int> FewestHintCells(int n, const std::vector<std::uint32_t>& differences);

}  // namespace quadlex
