#include "core/search/OneSolution.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/common/Sizes.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/search/SolutionCount.h"

namespace quadlex {

namespace {

// Up to this many grids are listed at a time; a puzzle with more gets one hint from those listed
// and is counted again. One-hint puzzles of 5×5 mostly have two.
constexpr std::int64_t kListedGrids = 4096;
// The search for a smaller set of hints than the greedy one gives up after this many steps.
constexpr int kHittingSteps = 200000;

using CellSet = std::uint32_t;   // bit p: cell p

SolveInput PuzzleOf(int n, const std::string& square, const std::vector<int>& hints)
{
    SolveInput in;
    in.N = n;
    in.Grid.assign(square.size(), '.');
    for (int p : hints)
        in.Grid[static_cast<std::size_t>(p)] = square[static_cast<std::size_t>(p)];
    in.Letters = PoolOf(square, in.Grid);
    in.Placed = in.Grid;
    return in;
}

// The other grids, each as the cells where it differs from the square: a hint in one of them
// rules it out.
std::vector<CellSet> Differences(const std::string& square, const std::vector<std::string>& grids)
{
    std::vector<CellSet> out;
    for (const std::string& g : grids) {
        CellSet d = 0;
        for (std::size_t p = 0; p < g.size(); ++p)
            if (g[p] != square[p])
                d |= CellSet{1} << p;
        if (d != 0)
            out.push_back(d);
    }
    return out;
}

// The cells in the order a hint is tried: the one that rules out most of `others` first, then
// a cell off the diagonal, then reading order. Cells that rule out none are left out.
std::vector<int> CellsByGain(int n, const std::vector<CellSet>& others)
{
    std::vector<int> cells;
    std::vector<int> gain(static_cast<std::size_t>(n * n), 0);
    for (CellSet d : others)
        for (CellSet rest = d; rest != 0; rest &= rest - 1)
            ++gain[static_cast<std::size_t>(std::countr_zero(rest))];
    for (int p = 0; p < n * n; ++p)
        if (gain[static_cast<std::size_t>(p)] > 0)
            cells.push_back(p);
    const auto offDiagonal = [n](int p) { return p / n != p % n; };
    std::stable_sort(cells.begin(), cells.end(), [&](int a, int b) {
        const int ga = gain[static_cast<std::size_t>(a)], gb = gain[static_cast<std::size_t>(b)];
        if (ga != gb)
            return ga > gb;
        return offDiagonal(a) && !offDiagonal(b);
    });
    return cells;
}

// Greedy: the best cell for the grids left, again and again until none is left.
std::vector<int> GreedyHints(int n, std::vector<CellSet> others)
{
    std::vector<int> hints;
    while (!others.empty()) {
        const int p = CellsByGain(n, others).front();
        hints.push_back(p);
        std::erase_if(others, [p](CellSet d) { return (d >> p & 1u) != 0; });
    }
    return hints;
}

// Whether `k` more cells can rule out every grid of `others` that `chosen` leaves, the cells
// going to `picked`: branches on the cells of the first grid left, best `rank` first.
bool HitAll(const std::vector<CellSet>& others, const std::vector<int>& rank, CellSet chosen, int k,
            std::vector<int>& picked, int& steps)
{
    const auto left = std::find_if(others.begin(), others.end(), [chosen](CellSet d) { return (d & chosen) == 0; });
    if (left == others.end())
        return true;
    if (k == 0 || --steps < 0)
        return false;
    std::vector<int> cells;
    for (CellSet rest = *left; rest != 0; rest &= rest - 1)
        cells.push_back(std::countr_zero(rest));
    std::sort(cells.begin(), cells.end(),
              [&rank](int a, int b) { return rank[static_cast<std::size_t>(a)] < rank[static_cast<std::size_t>(b)]; });
    for (int p : cells) {
        picked.push_back(p);
        if (HitAll(others, rank, chosen | CellSet{1} << p, k - 1, picked, steps))
            return true;
        picked.pop_back();
    }
    return false;
}

}  // namespace

std::vector<int> FewestHintCells(int n, const std::vector<CellSet>& others)
{
    std::vector<int> best = GreedyHints(n, others);
    std::vector<int> rank(static_cast<std::size_t>(n * n), n * n);
    const std::vector<int> order = CellsByGain(n, others);
    for (std::size_t i = 0; i < order.size(); ++i)
        rank[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    int steps = kHittingSteps;
    for (int k = 1; k < static_cast<int>(best.size()); ++k) {
        std::vector<int> picked;
        if (HitAll(others, rank, 0, k, picked, steps)) {
            // In the order that makes the count fall fastest.
            std::vector<CellSet> left = others;
            std::vector<int> ordered;
            while (!picked.empty()) {
                const std::vector<int> byGain = CellsByGain(n, left);
                const auto next = std::find_first_of(byGain.begin(), byGain.end(), picked.begin(), picked.end());
                const int p = next == byGain.end() ? picked.front() : *next;
                ordered.push_back(p);
                std::erase(picked, p);
                std::erase_if(left, [p](CellSet d) { return (d >> p & 1u) != 0; });
            }
            return ordered;
        }
        if (steps < 0)
            break;
    }
    return best;
}

std::optional<OneSolutionStart> OneSolutionHints(const std::string& square, const std::vector<std::string>& words,
                                                 SearchHooks& hooks, int threads)
{
    int n = 1;
    while (n * n < static_cast<int>(square.size()))
        ++n;
    if (square.empty() || n * n != static_cast<int>(square.size()) || n > kMaxGridSize)
        return std::nullopt;
    std::vector<int> hints{0};
    for (;;) {
        std::vector<std::string> grids;
        const CountResult count = CountSolutions(PuzzleOf(n, square, hints), words, kListedGrids, hooks,
                                                 CountRule::Completion,
                                                 [&grids](std::string_view g) { grids.emplace_back(g); }, threads);
        if (count.Stopped)
            return std::nullopt;
        const bool listed = std::find(grids.begin(), grids.end(), square) != grids.end();
        const std::vector<CellSet> others = Differences(square, grids);
        if (!count.LimitReached) {
            if (!listed)
                return std::nullopt;
            for (int p : FewestHintCells(n, others))
                hints.push_back(p);
            break;
        }
        // Too many to list: the best cell for those listed, then a fresh count.
        hints.push_back(CellsByGain(n, others).front());
    }
    OneSolutionStart start;
    start.Grid = PuzzleOf(n, square, hints).Grid;
    start.Hints = hints;
    return start;
}

}  // namespace quadlex
