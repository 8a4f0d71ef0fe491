#pragma once
// A count over several threads. The calling thread cuts the tree into parts (finer than the first
// row word, so that no part holds much of the work), worker threads take the parts in order,
// and the calling thread drives: it pumps, reads the stop flag and hands the grids over in the
// order one thread would have found them. Workers never call the pump or touch the caller's
// hooks; they only see a flag of the driver's, so the window's state stays on its own thread.
#include <cstdint>

#include "core/search/CountWalk.h"

namespace quadlex {

// What a long count has done so far, for a progress line: set before each pump.
struct CountProgress {
    std::int64_t Found = 0;       // grids counted (handed over, when they are listed)
    std::int64_t PartsDone = 0;
    std::int64_t Parts = 0;       // 0 until the tree is cut
};

// The processors this process may run on (at least 1).
int UsableCores();
// The threads a count started from the window uses: every core but the one the window's
// thread pumps on.
int WindowCountThreads();

// Counts the grids of `tree` as one CountWalk would (`limit`, `halve` and `found` as there,
// `found` called on the calling thread in the walk's order) with `threads` worker threads.
// TestCount grows as the walk's would when it runs to its end. With `progress`, it is kept up
// to date before each pump.
CountResult SplitCount(const CountTree& tree, std::int64_t limit, bool halve, int threads, SearchHooks& hooks,
                       const GridFoundFn& found, CountProgress* progress = nullptr);

}  // namespace quadlex
