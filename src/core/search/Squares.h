#pragma once
// Every N×N square of a word list: the grids whose rows and columns are all words of the list,
// with no letters given and no pool. A square and its transpose are two grids unless they are
// the same grid. The walk of search/CountWalk.h, so the squares come in ascending order of
// their N×N letters; counted without being listed, each square is walked with its transpose.
#include <cstdint>
#include <string>
#include <vector>

#include "core/search/CountWalk.h"
#include "core/search/SearchHooks.h"
#include "core/search/SplitCount.h"

namespace quadlex {

// The squares of `words` (upper case; words of another length or with other characters are
// ignored). `unique`: only squares whose 2N words all differ. Each square goes to `found` in
// ascending order, on the calling thread. `threads` > 1 splits the walk over that many worker
// threads; `progress` is kept up to date before each pump. Stopped: the squares so far.
CountResult CountSquares(int n, const std::vector<std::string>& words, bool unique, SearchHooks& hooks, int threads,
                         const GridFoundFn& found = {}, CountProgress* progress = nullptr);

}  // namespace quadlex
