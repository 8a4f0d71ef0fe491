#include "core/search/Solver.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "core/common/Sizes.h"
#include "core/common/Text.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/search/Candidates.h"

namespace quadlex {

namespace {

constexpr int kMaxN = kMaxGridSize;
constexpr std::uint32_t kAllLetters = (1u << 26) - 1u;

int LetterIndex(char ch) { return ch - 'A'; }

// One run of the search. The row being placed is walked cell by cell through the candidate
// tree; each column's prefix is the tree node reached down that column so far.
class RowSearch {
public:
    RowSearch(const SolveInput& in, const std::vector<std::string_view>& candidates, SearchHooks& hooks)
        : m_n(in.N), m_unique(in.Unique), m_hooks(hooks), m_pump(hooks)
    {
        m_trie.Build(candidates, m_n);
        m_below = LettersBelow(m_trie);
        for (int c = 0; c < m_n; ++c)
            PrepareColumn(in, candidates, c);
        for (int p = 0; p < m_n * m_n; ++p) {
            const auto up = static_cast<std::size_t>(p);
            std::uint32_t mask = kAllLetters;
            if (IsPuzzleLetter(in.Placed[up]))
                mask &= 1u << LetterIndex(in.Placed[up]);   // the row candidates' filter
            m_fromPool[up] = in.Grid[up] == '.';
            m_keepCell[up] = m_fromPool[up] ? 0u : kAllLetters;
            if (!m_fromPool[up])   // a pre-placed cell must show the word's letter
                mask &= IsPuzzleLetter(in.Grid[up]) ? 1u << LetterIndex(in.Grid[up]) : 0u;
            m_cellMask[up] = mask;
        }
        m_pool = PoolLetters(in.Letters);
        m_colNode[0].fill(WordTrie::Root);
    }

    std::optional<std::string> Run()
    {
        if (!Rows(0))
            return std::nullopt;
        std::string grid(static_cast<std::size_t>(m_n * m_n), '.');
        for (int p = 0; p < m_n * m_n; ++p)
            grid[static_cast<std::size_t>(p)] = static_cast<char>('A' + m_letter[static_cast<std::size_t>(p)]);
        return grid;
    }

private:
    // A column with pre-placed letters only takes the candidates that agree with them, so its
    // prefixes are those of its own subset of the tree: per node, the letters whose child still
    // leads to such a word.
    void PrepareColumn(const SolveInput& in, const std::vector<std::string_view>& candidates, int c)
    {
        bool hinted = false;
        for (int r = 0; r < m_n; ++r)
            hinted = hinted || IsPuzzleLetter(in.Placed[static_cast<std::size_t>(r * m_n + c)]);
        auto& masks = m_colMask[static_cast<std::size_t>(c)];
        if (!hinted)
            return;
        std::vector<char> agrees(candidates.size(), 0);
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            bool ok = true;
            for (int r = 0; r < m_n && ok; ++r) {
                const char h = in.Placed[static_cast<std::size_t>(r * m_n + c)];
                ok = !IsPuzzleLetter(h) || candidates[i][static_cast<std::size_t>(r)] == h;
            }
            agrees[i] = ok ? 1 : 0;
        }
        // live[node]: some agreeing word lies below it. Words are the leaves, in list order.
        std::vector<char> live(m_trie.Size(), 0);
        const int leaves = m_trie.LevelStart(m_n);
        for (std::size_t i = 0; i < candidates.size(); ++i)
            live[static_cast<std::size_t>(leaves) + i] = agrees[i];
        masks.assign(m_trie.Size(), 0);
        for (int node = leaves - 1; node >= 0; --node) {
            const WordTrie::Node& nd = m_trie[node];
            std::uint32_t children = nd.ChildMask;
            int child = nd.FirstChild;
            std::uint32_t keep = 0;
            while (children != 0) {
                const int l = std::countr_zero(children);
                children &= children - 1;
                if (live[static_cast<std::size_t>(child)])
                    keep |= 1u << l;
                ++child;
            }
            masks[static_cast<std::size_t>(node)] = keep;
            live[static_cast<std::size_t>(node)] = keep != 0;
        }
    }

    std::uint32_t ColumnLetters(int node, int c) const
    {
        const auto& masks = m_colMask[static_cast<std::size_t>(c)];
        return masks.empty() ? m_trie[node].ChildMask : masks[static_cast<std::size_t>(node)];
    }

    bool Stopped() const { return m_hooks.StopRequested != 0; }

    bool Rows(int r)
    {
        if (Stopped())
            return false;
        if (r == m_n)
            return Accept();
        // What each cell of the row may hold as far as its column and its hints go; the pool
        // is added cell by cell, as it shrinks.
        auto& rowAllowed = m_rowAllowed[static_cast<std::size_t>(r)];
        for (int c = 0; c < m_n; ++c)
            rowAllowed[static_cast<std::size_t>(c)] =
                ColumnLetters(m_colNode[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], c) &
                m_cellMask[static_cast<std::size_t>(r * m_n + c)];
        return Cells(r, 0, WordTrie::Root);
    }

    // Places the letters of row r from column c on; `node` is the row's prefix so far.
    bool Cells(int r, int c, int node)
    {
        const auto p = static_cast<std::size_t>(r * m_n + c);
        const int colNode = m_colNode[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        const WordTrie::Node& nd = m_trie[node];
        const bool fromPool = m_fromPool[p];
        const std::uint32_t allowed =
            nd.ChildMask & ColumnLetters(colNode, c) & m_cellMask[p] & (fromPool ? m_pool.Mask() : kAllLetters);
        if (allowed == 0)
            return false;
        if (c + 1 == m_n)
            return LastCell(r, p, colNode, allowed, fromPool);
        for (std::uint32_t rest = allowed; rest != 0; rest &= rest - 1) {
            const int l = std::countr_zero(rest);
            m_pump.Step();
            if (Stopped())
                return false;
            if (fromPool)
                m_pool.Take(l);
            bool found = false;
            const int child = m_trie.Child(node, l);
            if (CanFinish(r, c, child)) {
                m_letter[p] = static_cast<std::int8_t>(l);
                m_colNode[static_cast<std::size_t>(r) + 1][static_cast<std::size_t>(c)] = m_trie.Child(colNode, l);
                found = Cells(r, c + 1, child);
            }
            if (fromPool)
                m_pool.PutBack(l);
            if (found)
                return true;
            if (Stopped())
                return false;
        }
        return false;
    }

    // The row's last letter completes a row word, so nothing below it needs looking at: each
    // letter left is an accepted word.
    bool LastCell(int r, std::size_t p, int colNode, std::uint32_t allowed, bool fromPool)
    {
        const bool lastRow = r + 1 == m_n;
        for (std::uint32_t rest = allowed; rest != 0; rest &= rest - 1) {
            const int l = std::countr_zero(rest);
            m_pump.Step();
            if (Stopped())
                return false;
            if (fromPool)
                m_pool.Take(l);
            m_letter[p] = static_cast<std::int8_t>(l);
            if (!lastRow)
                m_colNode[static_cast<std::size_t>(r) + 1][static_cast<std::size_t>(m_n) - 1] = m_trie.Child(colNode, l);
            ++m_hooks.TestCount;   // a row word that fits the letters and every column
            const bool found = Rows(r + 1);
            if (fromPool)
                m_pool.PutBack(l);
            if (found)
                return true;
            if (Stopped())
                return false;
        }
        return false;
    }

    // Whether some word below `node` fits the cells of row r after column c: every later cell
    // needs a letter its column, its hints and (for an empty cell) the pool allow.
    bool CanFinish(int r, int c, int node) const
    {
        const auto& below = m_below[static_cast<std::size_t>(node)];
        const auto& rowAllowed = m_rowAllowed[static_cast<std::size_t>(r)];
        const auto* keep = &m_keepCell[static_cast<std::size_t>(r * m_n)];
        for (int j = c + 1; j < m_n; ++j) {
            const auto uj = static_cast<std::size_t>(j);
            if ((below[uj] & rowAllowed[uj] & (m_pool.Mask() | keep[uj])) == 0)
                return false;
        }
        return true;
    }

    // Every column is a candidate of its own column by construction (the tree nodes reached
    // down the columns are words); what is left to test is the uniqueness rule.
    bool Accept() const
    {
        if (!m_unique)
            return true;
        std::array<std::uint32_t, 2 * kMaxN> words{};
        for (int i = 0; i < m_n; ++i) {
            std::uint32_t row = 0, col = 0;
            for (int j = 0; j < m_n; ++j) {
                row = row << 5 | static_cast<std::uint32_t>(m_letter[static_cast<std::size_t>(i * m_n + j)]);
                col = col << 5 | static_cast<std::uint32_t>(m_letter[static_cast<std::size_t>(j * m_n + i)]);
            }
            words[static_cast<std::size_t>(i)] = row;
            words[static_cast<std::size_t>(m_n + i)] = col;
        }
        for (int a = 0; a < 2 * m_n; ++a)
            for (int b = a + 1; b < 2 * m_n; ++b)
                if (words[static_cast<std::size_t>(a)] == words[static_cast<std::size_t>(b)])
                    return false;
        return true;
    }

    const int m_n;
    const bool m_unique;
    SearchHooks& m_hooks;
    PumpClock m_pump;
    WordTrie m_trie;
    std::array<std::vector<std::uint32_t>, kMaxN> m_colMask;   // empty: column without hints
    LetterSets m_below;   // LettersBelow of the tree
    std::array<std::array<std::uint32_t, kMaxN>, kMaxN> m_rowAllowed{};
    std::array<std::uint32_t, kMaxN * kMaxN> m_cellMask{};
    std::array<bool, kMaxN * kMaxN> m_fromPool{};
    std::array<std::uint32_t, kMaxN * kMaxN> m_keepCell{};   // all letters where no pool letter goes
    std::array<std::int8_t, kMaxN * kMaxN> m_letter{};
    PoolLetters m_pool;
    // m_colNode[r][c]: column c's prefix node after rows 0..r-1.
    std::array<std::array<int, kMaxN>, kMaxN + 1> m_colNode{};
};

}  // namespace

std::string GatherLetterPool(int n, const std::string& fillLetters, const std::string& placed)
{
    std::string pool = fillLetters;
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r) {
            const auto p = static_cast<std::size_t>(r * n + c);
            if (p < placed.size() && IsPuzzleLetter(placed[p]))
                pool += placed[p];
        }
    SortLetters(pool);
    return pool;
}

std::optional<std::string> SolveQuadlex(const SolveInput& input, const std::vector<std::string>& words,
                                        SearchHooks& hooks)
{
    const int n = input.N;
    const auto cells = static_cast<std::size_t>(n * n);
    if (n < 1 || n > kMaxN || input.Grid.size() != cells || input.Placed.size() != cells)
        return std::nullopt;

    // The candidate words: those the pool can spell, each pool letter used at most once.
    std::vector<std::string> sorted;
    const std::vector<std::string_view> candidates =
        SpellableWords(GatherLetterPool(n, input.Letters, input.Placed), words, n, sorted);
    RowSearch search(input, candidates, hooks);
    return search.Run();
}

}  // namespace quadlex
