#include "core/search/SolutionCount.h"

#include "core/common/Text.h"
#include "core/dictionary/Dictionary.h"
#include "core/search/Candidates.h"
#include "core/search/SplitCount.h"

namespace quadlex {

namespace {

std::uint32_t Bit(char ch) { return 1u << (ch - 'A'); }

// The solver's filters: a shown letter binds the row and column words, a pre-placed cell must
// hold the word's letter, and an empty cell takes a letter from the pool.
std::array<CellRule, kMaxCells> CellRules(const SolveInput& in)
{
    std::array<CellRule, kMaxCells> cells{};
    for (std::size_t p = 0; p < in.Grid.size(); ++p) {
        CellRule& cell = cells[p];
        if (IsPuzzleLetter(in.Placed[p]))
            cell.Letters &= Bit(in.Placed[p]);
        cell.FromPool = in.Grid[p] == '.';
        if (!cell.FromPool)
            cell.Letters &= IsPuzzleLetter(in.Grid[p]) ? Bit(in.Grid[p]) : 0u;
    }
    return cells;
}

}  // namespace

std::vector<std::string> CountWords(Dictionary& dic, int n, CountRule rule)
{
    return dic.WordsOfLength(n, rule == CountRule::Completion);
}

CountResult CountSolutions(const SolveInput& input, const std::vector<std::string>& words, std::int64_t limit,
                           SearchHooks& hooks, CountRule rule, const GridFoundFn& found, int threads)
{
    const int n = input.N;
    const auto cells = static_cast<std::size_t>(n * n);
    if (n < 1 || n > kMaxGridSize || input.Grid.size() != cells || input.Placed.size() != cells)
        return {};
    std::vector<std::string> sorted;
    const std::string pool = GatherLetterPool(n, input.Letters, input.Placed);
    const std::vector<std::string_view> candidates = SpellableWords(pool, words, n, sorted);
    const CountTree tree(n, candidates, CellRules(input), input.Letters, rule == CountRule::Solver && input.Unique);
    // When nobody lists the grids, a symmetric puzzle counts each grid with its transpose.
    if (threads > 1)
        return SplitCount(tree, limit, true, threads, hooks, found);
    CountWalk walk(tree, hooks, limit, true, found);
    return walk.Run();
}

}  // namespace quadlex
