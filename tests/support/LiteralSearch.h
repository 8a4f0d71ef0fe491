/*
 * Two backtracking searches that fill an N by N square of words, held as one string row by row
 * with column c of row r at r * N + c. The solver narrows the word list per line, places words
 * from the top row down and drops a branch once a column prefix matches no word. The generator
 * works from the left column on, starting at a random word in each column and testing row
 * prefixes. Both report through SearchHooks, whose TestCount they raise and whose StopRequested
 * ends them, so a Pump call can halt a search midway.
 */
#pragma once
// The solver and the generator written out step by step, the plain way: string copies per
// candidate, bisection in sorted word lists, a pump call at every step that pumps. Slow on
// purpose; the tests hold the fast engines (search/Solver.h, search/Generator.h) to the same
// first grid, the same test count and the same random draws, and the benchmarks measure the
// engines against it. The solver run on to the end of its search lists every grid it accepts,
// which the counts (search/SolutionCount.h) are held to.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Random.h"
#include "core/search/Generator.h"
#include "core/search/Solver.h"

namespace quadlex::testing {

// Keeps references to the input and the hooks, so both must outlive the solver. Grids rebuilds the
// lists and results on each call, but leaves TestCount and StopRequested as they are.
class LiteralSolver {
public:
    LiteralSolver(const SolveInput& in, SearchHooks& hooks) : m_in(in), m_n(in.N), m_hooks(hooks) {}

    // `words`: the dictionary's words of N letters, upper case, in dictionary order.
    std::optional<std::string> Solve(const std::vector<std::string>& words)
    {
        // With a limit of 1 the first accepted grid returns true through all levels of SearchRows
        // and ends the search.
        const std::vector<std::string> grids = Grids(words, 1);
        if (grids.empty())
            return std::nullopt;
        return grids.front();
    }

    // Every grid the search accepts, in the order it finds them, until `limit` are found.
    std::vector<std::string> Grids(const std::vector<std::string>& words, std::size_t limit)
    {
        const std::string pool = GatherLetterPool(m_n, m_in.Letters, m_in.Placed);
        std::vector<std::string> candidates;
        for (const std::string& w : words) {
            // Each word spends letters from its own copy of the pool, so repeats count: a pool of
            // ABC refuses ABA at its second A.
            std::string copy = pool;
            bool ok = true;
            for (char ch : w) {
                const auto at = copy.find(ch);
                if (at == std::string::npos) {
                    ok = false;
                    break;
                }
                copy.erase(at, 1);
            }
            if (ok)
                candidates.push_back(w);
        }
        m_rows.assign(static_cast<std::size_t>(m_n), {});
        m_cols.assign(static_cast<std::size_t>(m_n), {});
        for (const std::string& w : candidates) {
            for (int r = 0; r < m_n; ++r)
                if (Agrees(w, r, true))
                    m_rows[static_cast<std::size_t>(r)].push_back(w);
            for (int c = 0; c < m_n; ++c)
                if (Agrees(w, c, false))
                    m_cols[static_cast<std::size_t>(c)].push_back(w);
        }
        // The column lists are bisected and must be sorted. The row lists keep dictionary order,
        // because that order decides which grid is found first.
        for (auto& list : m_cols)
            std::sort(list.begin(), list.end());
        m_grids.clear();
        m_limit = limit;
        SearchRows(0, m_in.Grid, m_in.Letters);
        // After a stop this holds the grids found so far. A limit of 0 acts like 1, since the
        // limit is tested only after a grid is added.
        return m_grids;
    }

private:
    char PlacedAt(int c, int r) const { return m_in.Placed[static_cast<std::size_t>(r * m_n + c)]; }

    bool Agrees(const std::string& w, int line, bool isRow) const
    {
        for (int k = 0; k < m_n; ++k) {
            const char ch = isRow ? PlacedAt(k, line) : PlacedAt(line, k);
            // Anything but A to Z in Placed leaves the cell free for this word.
            if (ch >= 'A' && ch <= 'Z' && w[static_cast<std::size_t>(k)] != ch)
                return false;
        }
        return true;
    }

    bool Stopped() const { return m_hooks.StopRequested != 0; }

    // True means the limit is reached and every level should unwind. False means either a dead end
    // or a stop, so the caller checks Stopped again after the recursion.
    bool SearchRows(int row, const std::string& grid, const std::string& letters)
    {
        if (Stopped())
            return false;
        if (row == m_n)
            return AcceptFullGrid(grid);
        for (const std::string& w : m_rows[static_cast<std::size_t>(row)]) {
            // Fresh copies per word are the undo: PlaceRowWord may fail with part of the row
            // already written and letters already spent.
            std::string newGrid = grid;
            std::string newLetters = letters;
            if (m_hooks.Pump)
                m_hooks.Pump();
            if (Stopped())
                return false;
            if (PlaceRowWord(w, row, newGrid, newLetters) && ColumnPrefixesFit(row, newGrid)) {
                ++m_hooks.TestCount;
                if (SearchRows(row + 1, newGrid, newLetters))
                    return true;
                if (Stopped())
                    return false;
            }
        }
        return false;
    }

    // A filled cell must match and costs no letter. With the row at A.. and letters BCD, the word
    // ABC keeps the A, spends B and C and leaves D.
    bool PlaceRowWord(const std::string& w, int row, std::string& grid, std::string& letters) const
    {
        for (int c = 0; c < m_n; ++c) {
            char& cell = grid[static_cast<std::size_t>(row * m_n + c)];
            const char ch = w[static_cast<std::size_t>(c)];
            if (cell != '.') {
                if (cell != ch)
                    return false;
                continue;
            }
            const auto at = letters.find(ch);
            if (at == std::string::npos)
                return false;
            letters.erase(at, 1);
            cell = ch;
        }
        return true;
    }

    std::string Column(const std::string& grid, int c, int rows) const
    {
        std::string s;
        for (int r = 0; r < rows; ++r)
            s += grid[static_cast<std::size_t>(r * m_n + c)];
        return s;
    }

    bool ColumnPrefixesFit(int row, const std::string& grid) const
    {
        for (int c = 0; c < m_n; ++c) {
            const std::string prefix = Column(grid, c, row + 1);
            const auto& list = m_cols[static_cast<std::size_t>(c)];
            // The first word not below the prefix starts with it if any word does. In CAT, COT the
            // prefix CO lands on COT and fits, while CU runs off the end.
            const auto it = std::lower_bound(list.begin(), list.end(), prefix);
            if (it == list.end() || it->compare(0, prefix.size(), prefix) != 0)
                return false;
        }
        return true;
    }

    bool AcceptFullGrid(const std::string& grid)
    {
        std::vector<std::string> used;
        auto addUnique = [&used](const std::string& w) {
            const auto it = std::lower_bound(used.begin(), used.end(), w);
            if (it != used.end() && *it == w)
                return false;
            used.insert(it, w);
            return true;
        };
        // Rows and columns share one list of used words, so a word that reads both across and down
        // is refused too.
        if (m_in.Unique)
            for (int r = 0; r < m_n; ++r)
                if (!addUnique(grid.substr(static_cast<std::size_t>(r * m_n), static_cast<std::size_t>(m_n))))
                    return false;
        for (int c = 0; c < m_n; ++c) {
            const std::string w = Column(grid, c, m_n);
            const auto& list = m_cols[static_cast<std::size_t>(c)];
            if (!std::binary_search(list.begin(), list.end(), w))
                return false;
            if (m_in.Unique && !addUnique(w))
                return false;
        }
        m_grids.push_back(grid);
        // Returning false after storing a grid makes the search go on to the next one.
        return m_grids.size() >= m_limit;
    }

    const SolveInput& m_in;
    const int m_n;
    SearchHooks& m_hooks;
    std::vector<std::vector<std::string>> m_rows, m_cols;
    std::vector<std::string> m_grids;
    std::size_t m_limit = 1;
};

class LiteralGenerator {
public:
    LiteralGenerator(int n, bool unique, Random& random, SearchHooks& hooks, KeepLookingFn keepLooking)
        : m_n(n), m_unique(unique), m_random(random), m_hooks(hooks), m_keepLooking(std::move(keepLooking))
    {
    }

    std::optional<std::string> Generate(std::vector<std::string> words)
    {
        // Sorting serves the bisection in RowPrefixesFit and also fixes which word a drawn index
        // means, whatever order the caller passed.
        std::sort(words.begin(), words.end());
        m_words = std::move(words);
        // Leaves before FillColumn, which would otherwise draw from an empty range and index an
        // empty list.
        if (m_words.empty())
            return std::nullopt;
        m_grid.assign(static_cast<std::size_t>(m_n * m_n), '.');
        bool found = false;
        do {
            found = FillColumn(0);
            Pump();
            ++m_hooks.TestCount;
            // A repeated word rejects the whole grid, and the loop starts over from a new draw.
            if (found && m_unique)
                found = AllWordsDistinct(m_n, m_grid);
            // Asked only after a failed try that brings TestCount to a multiple of 16. With no
            // callback set, the search gives up there.
            if (!found && m_hooks.TestCount % 16 == 0 && !(m_keepLooking && m_keepLooking(m_hooks.TestCount)))
                m_hooks.StopRequested = 1;
        } while (!found && m_hooks.StopRequested == 0);
        if (!found)
            return std::nullopt;
        return m_grid;
    }

private:
    void Pump()
    {
        if (m_hooks.Pump)
            m_hooks.Pump();
    }

    bool FillColumn(int column)
    {
        Pump();
        if (m_hooks.StopRequested > 0)
            return false;
        // The draw comes before the test for a full grid, so a finished grid costs N + 1 draws on
        // its last path. Swapping the two would shift every later draw.
        const int start = m_random.below(static_cast<int>(m_words.size()));
        int i = start;
        if (column == m_n)
            return true;
        do {
            const std::string& w = m_words[static_cast<std::size_t>(i)];
            for (int r = 0; r < m_n; ++r)
                m_grid[static_cast<std::size_t>(r * m_n + column)] = w[static_cast<std::size_t>(r)];
            if (RowPrefixesFit(column) && FillColumn(column + 1))
                return true;
            // Wraps round so each word is tried once: with 5 words and a start of 3 the order is
            // 3, 4, 0, 1, 2.
            i = i + 1 == static_cast<int>(m_words.size()) ? 0 : i + 1;
        } while (i != start);
        return false;
    }

    bool RowPrefixesFit(int column) const
    {
        for (int r = 0; r < m_n; ++r) {
            // Only cells up to this column are read, as those to the right may still hold letters
            // from an abandoned branch or an earlier try.
            const std::string prefix =
                m_grid.substr(static_cast<std::size_t>(r * m_n), static_cast<std::size_t>(column + 1));
            const auto it = std::lower_bound(m_words.begin(), m_words.end(), prefix);
            if (it == m_words.end() || it->compare(0, prefix.size(), prefix) != 0)
                return false;
        }
        return true;
    }

    const int m_n;
    const bool m_unique;
    Random& m_random;
    SearchHooks& m_hooks;
    KeepLookingFn m_keepLooking;
    std::vector<std::string> m_words;
    std::string m_grid;
};

}  // namespace quadlex::testing
