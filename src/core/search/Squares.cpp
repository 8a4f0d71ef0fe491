/*
 * Counts word squares of side n by walking one CountTree that has no cell rules, either on the
 * calling thread or through SplitCount.
 */
#include "core/search/Squares.h"

#include <string_view>

#include "core/search/WordTrie.h"

namespace quadlex {

CountResult CountSquares(int n, const std::vector<std::string>& words, bool unique, SearchHooks& hooks, int threads,
                         const GridFoundFn& found, CountProgress* progress)
{
    if (n < 1 || n > kMaxGridSize)
        return {};
    const std::vector<std::string> list = NormalisedWordList(words, n);
    const std::vector<std::string_view> views(list.begin(), list.end());
    const CountTree tree(n, views, std::array<CellRule, kMaxCells>{}, "", unique);
    // Asking for progress goes through SplitCount even with one thread, which then gets a single
    // worker.
    if (threads > 1 || progress)
        return SplitCount(tree, 0, true, threads, hooks, found, progress);
    CountWalk walk(tree, hooks, 0, true, found);
    return walk.Run();
}

}  // namespace quadlex
