#pragma once
// The engine behind CountSolutions and CountSquares: the grids that fill an N×N board cell by cell
// in reading order over the prefix tree of the words, each cell's letters being what its row's
// prefix, its column's prefix, its own rule and the pool still allow, and a letter stays only
// while every other cell of its row and its column can still take a letter. Letters are tried in
// alphabetical order, so the grids come in ascending order of their N×N letters, each once.
//
// CountTree is what a count reads and never changes, so threads share it; a CountWalk is one
// thread's walk over it: the whole tree, or one part (the grids that begin with given letters),
// and it can cut the tree into such parts, in the order the whole walk meets them.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/Sizes.h"
#include "core/search/Candidates.h"
#include "core/search/SearchHooks.h"

namespace quadlex {

inline constexpr int kMaxCells = kMaxGridSize * kMaxGridSize;

// A grid as it is found: N×N letters, row-major; valid only during the call.
using GridFoundFn = std::function<void(std::string_view grid)>;

// What one cell may hold: letters of `Letters`, taken from the pool or not.
struct CellRule {
    std::uint32_t Letters = (1u << 26) - 1u;
    bool FromPool = false;
};

struct CountResult {
    std::int64_t Solutions = 0;   // grids found
    bool LimitReached = false;    // it stopped at the limit: there may be more
    bool Stopped = false;         // the stop flag ended it first
};

// The grids below a part begin with these letters (0..25), row-major.
struct CountPart {
    std::array<std::int8_t, kMaxCells> Letters{};
    int Cells = 0;
};

class CountTree {
public:
    // One cache line: a step reads nothing else of a node. Rank[L] counts the children before
    // letter L, so a child is found without a population count (which the x86-64 baseline
    // lacks).
    struct alignas(64) Node {
        std::uint32_t ChildMask = 0;
        std::int32_t FirstChild = 0;
        std::array<std::uint32_t, kMaxGridSize> Below{};   // LettersBelow of the node
        std::array<std::uint8_t, 26> Rank{};
    };

    // `words`: sorted, no repeats, n letters A..Z each. `pool`: the letters the cells that take
    // from it share (upper case); `unique`: the 2N words of a grid all differ.
    CountTree(int n, const std::vector<std::string_view>& words, const std::array<CellRule, kMaxCells>& cells,
              const std::string& pool, bool unique);

    int N() const { return m_n; }
    bool Empty() const { return m_nodes.empty() || m_nodes[0].ChildMask == 0; }
    // Whether the transpose of every grid is a grid too (the cells' rules are symmetric), so a
    // count can walk only the grids whose first column is not below their first row.
    bool Symmetric() const;

private:
    friend class CountWalk;
    int m_n;
    bool m_unique;
    bool m_ruled = true;   // some cell takes from the pool or not every letter
    std::vector<Node> m_nodes;
    std::array<CellRule, kMaxCells> m_cells{};
    std::array<std::uint32_t, kMaxCells> m_unstarted{};   // what a cell can hold before its row starts
    std::array<std::uint32_t, kMaxCells> m_keepCell{};    // all letters where no pool letter goes
    PoolLetters m_pool;
};

class CountWalk {
public:
    // Stops once `limit` grids are found (< 1: no limit). With `halve`, when nobody lists the
    // grids (`found` empty) and the tree is symmetric, a grid and its transpose are walked
    // together and counted as two unless they are the same grid.
    CountWalk(const CountTree& tree, SearchHooks& hooks, std::int64_t limit, bool halve, GridFoundFn found);

    // Every grid of the tree.
    CountResult Run();
    // The grids below `part` (made by Split at this walk's tree). The part's own cells are not
    // counted in TestCount again.
    CountResult Run(const CountPart& part);
    // The parts that begin the grids with `cells` letters (fewer than N×N), in the order the
    // whole walk meets them; TestCount grows by the rows they complete. False when stopped.
    bool Split(int cells, std::vector<CountPart>& parts);

private:
    bool Stopped() const { return m_hooks.StopRequested != 0; }
    std::uint32_t Mask(int node) const { return m_nodes[static_cast<std::size_t>(node)].ChildMask; }
    int Child(int node, int letter) const
    {
        const CountTree::Node& nd = m_nodes[static_cast<std::size_t>(node)];
        return nd.FirstChild + nd.Rank[static_cast<std::size_t>(letter)];
    }
    void Reset();
    // The walk from cell p on, through the Cell of this N and p. The cells are templates so that
    // every loop over a row or a column has its length and every index is a constant, and a
    // tree without rules (every square of a list) has no tests of them.
    bool Cells(int p, int rowNode, bool columnEqualsRow);
    template <bool Ruled>
    bool CellsOfSize(int p, int rowNode, bool columnEqualsRow);
    template <int N, bool Ruled, std::size_t... P>
    bool CellsAt(int p, int rowNode, bool columnEqualsRow, std::index_sequence<P...>);
    template <int N, bool Ruled, int P>
    bool Cell(int rowNode, bool columnEqualsRow);
    template <int N, bool Ruled, int R, int C>
    bool Fits(int rowChild, int colChild) const;
    template <int N, int R>
    bool LastRowFits() const;
    template <int N>
    bool SomeWord(int node, int depth, const std::array<std::uint32_t, N>& letters) const;
    bool EndPart(int p);
    bool Complete(bool columnEqualsRow);
    bool WordsDistinct() const;

    const CountTree& m_tree;
    const std::vector<CountTree::Node>& m_nodes;
    const int m_n;
    SearchHooks& m_hooks;
    PumpClock m_pump;
    const std::int64_t m_limit;
    const bool m_halve;
    GridFoundFn m_found;
    PoolLetters m_pool;
    // The tree's cells, kept beside the walk's own state.
    std::array<CellRule, kMaxCells> m_cells;
    std::array<std::uint32_t, kMaxCells> m_unstarted;
    std::array<std::uint32_t, kMaxCells> m_keepCell;
    std::array<char, kMaxCells> m_letter{};
    std::array<std::array<int, kMaxGridSize>, kMaxGridSize + 1> m_colNode{};
    CountResult m_result;
    int m_splitAt = -1;                        // Split: the cell where a part ends
    std::vector<CountPart>* m_parts = nullptr;
};

}  // namespace quadlex
