#pragma once
// Counting the grids that complete a puzzle: the hints in place and the pool's letters in the
// other cells, every row and every column a word of the list (the walk of search/CountWalk.h
// over the words the pool can spell). Each grid is reached once, so the count is exact up to
// the limit.
//
// Like the solver it knows nothing of the window: the caller passes the pump, the stop flag and
// the counter (which grows by one per row completed), and chooses the word list. With more than
// one thread the count is split (search/SplitCount.h) and driven from the calling thread, with
// the same result, the same grids in the same order and the same pump and stop flag.
#include <cstdint>
#include <string>
#include <vector>

#include "core/search/CountWalk.h"
#include "core/search/SearchHooks.h"
#include "core/search/Solver.h"

namespace quadlex {

class Dictionary;

// Which grids count.
enum class CountRule {
    // The solver's: its candidate words (unmarked ones); with the puzzle's Unique flag, the N row
    // words and the N column words all different. The grids a solve can end with.
    Solver,
    // The completion check's: every word the dictionary knows, marked ones included, and a word
    // may repeat whatever the Unique flag says. The grids a player's filled grid is accepted as.
    Completion,
};

// The words a rule counts over: the dictionary's words of `n` letters, upper case, in dictionary
// order; marked words only for the completion check's rule.
std::vector<std::string> CountWords(Dictionary& dic, int n, CountRule rule);

// Counts the grids of `input` (as the solver reads it) over `words` (as CountWords gives them;
// another list is normalised first) by `rule`, stopping once `limit` are found (`limit` < 1:
// no limit). A grid is handed to `found`, row-major, in ascending order, as it is counted, on
// the calling thread. `threads` > 1 splits the count over that many worker threads.
CountResult CountSolutions(const SolveInput& input, const std::vector<std::string>& words, std::int64_t limit,
                           SearchHooks& hooks, CountRule rule, const GridFoundFn& found = {}, int threads = 1);

}  // namespace quadlex
