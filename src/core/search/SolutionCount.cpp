#include "core/search/SolutionCount.h"

#include <array>
#include <bit>

#include "core/common/Text.h"
#include "core/dictionary/Dictionary.h"
#include "core/search/Candidates.h"
#include "core/search/Generator.h"

namespace quadlex {

namespace {

constexpr int kMaxN = kMaxGridSize;
constexpr std::uint32_t kAllLetters = (1u << 26) - 1u;

std::uint32_t Bit(char ch) { return 1u << (ch - 'A'); }

// One count. The rows and the columns share the tree; row r's prefix is passed down the cells
// of the row, column c's prefix after rows 0..r-1 is m_colNode[r][c].
class GridCount {
public:
    GridCount(const SolveInput& in, const std::vector<std::string_view>& candidates, bool unique,
              std::int64_t limit, SearchHooks& hooks, const std::function<void(const std::string&)>& found)
        : m_n(in.N), m_unique(unique), m_limit(limit), m_hooks(hooks), m_pump(hooks), m_found(found),
          m_pool(in.Letters)
    {
        m_trie.Build(candidates, m_n);
        m_below = LettersBelow(m_trie);
        const auto& anyWord = m_below[WordTrie::Root];
        for (int p = 0; p < m_n * m_n; ++p) {
            const auto up = static_cast<std::size_t>(p);
            // The solver's filters: a shown letter binds the row and column words, and a
            // pre-placed cell must hold the word's letter.
            std::uint32_t mask = kAllLetters;
            if (IsPuzzleLetter(in.Placed[up]))
                mask &= Bit(in.Placed[up]);
            m_fromPool[up] = in.Grid[up] == '.';
            if (!m_fromPool[up])
                mask &= IsPuzzleLetter(in.Grid[up]) ? Bit(in.Grid[up]) : 0u;
            m_keepCell[up] = m_fromPool[up] ? 0u : kAllLetters;
            m_cellMask[up] = mask;
            // Before its row starts, a cell can hold what some word has at its column.
            m_unstarted[up] = mask & anyWord[static_cast<std::size_t>(p % m_n)];
        }
        m_colNode[0].fill(WordTrie::Root);
    }

    CountResult Run()
    {
        Cells(0, 0, WordTrie::Root);
        return m_result;
    }

private:
    bool Stopped() const { return m_hooks.StopRequested != 0; }

    // Counts the grids from cell (r, c) on; true when the count is to end (limit or stop).
    bool Cells(int r, int c, int rowNode)
    {
        if (r == m_n)
            return Complete();
        const auto p = static_cast<std::size_t>(r * m_n + c);
        const int colNode = m_colNode[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        const bool fromPool = m_fromPool[p];
        const std::uint32_t allowed = m_trie[rowNode].ChildMask & m_trie[colNode].ChildMask & m_cellMask[p] &
                                      (fromPool ? m_pool.Mask() : kAllLetters);
        for (std::uint32_t rest = allowed; rest != 0; rest &= rest - 1) {
            const int l = std::countr_zero(rest);
            m_pump.Step();
            if (Stopped()) {
                m_result.Stopped = true;
                return true;
            }
            if (fromPool)
                m_pool.Take(l);
            const int rowChild = m_trie.Child(rowNode, l);
            const int colChild = m_trie.Child(colNode, l);
            bool end = false;
            if (Fits(r, c, rowChild, colChild)) {
                m_letter[p] = static_cast<char>('A' + l);
                m_colNode[static_cast<std::size_t>(r) + 1][static_cast<std::size_t>(c)] = colChild;
                if (c + 1 < m_n) {
                    end = Cells(r, c + 1, rowChild);
                } else {
                    ++m_hooks.TestCount;   // a row word that fits the letters and every column
                    end = Cells(r + 1, 0, WordTrie::Root);
                }
            }
            if (fromPool)
                m_pool.PutBack(l);
            if (end)
                return true;
        }
        return false;
    }

    // Whether the rest of the letter's row and of its column can still take a letter each: the
    // row's later cells need one their row word, their column so far and the pool allow; the
    // column's lower cells one its column word, their hint and the pool allow.
    bool Fits(int r, int c, int rowChild, int colChild) const
    {
        const auto& rowBelow = m_below[static_cast<std::size_t>(rowChild)];
        for (int j = c + 1; j < m_n; ++j) {
            const auto q = static_cast<std::size_t>(r * m_n + j);
            const int colNode = m_colNode[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)];
            if ((rowBelow[static_cast<std::size_t>(j)] & m_trie[colNode].ChildMask & m_cellMask[q] &
                 (m_pool.Mask() | m_keepCell[q])) == 0)
                return false;
        }
        const auto& colBelow = m_below[static_cast<std::size_t>(colChild)];
        for (int i = r + 1; i < m_n; ++i) {
            const auto q = static_cast<std::size_t>(i * m_n + c);
            if ((colBelow[static_cast<std::size_t>(i)] & m_unstarted[q] & (m_pool.Mask() | m_keepCell[q])) == 0)
                return false;
        }
        return true;
    }

    // Every row and column is a word by construction; the Unique rule is all that is left.
    bool Complete()
    {
        const std::string grid(m_letter.data(), static_cast<std::size_t>(m_n * m_n));
        if (m_unique && !AllWordsDistinct(m_n, grid))
            return false;
        ++m_result.Solutions;
        if (m_found)
            m_found(grid);
        m_result.LimitReached = m_limit > 0 && m_result.Solutions >= m_limit;
        return m_result.LimitReached;
    }

    const int m_n;
    const bool m_unique;
    const std::int64_t m_limit;
    SearchHooks& m_hooks;
    PumpClock m_pump;
    const std::function<void(const std::string&)>& m_found;
    WordTrie m_trie;
    LetterSets m_below;   // LettersBelow of the tree
    std::array<std::uint32_t, kMaxN * kMaxN> m_cellMask{};
    std::array<std::uint32_t, kMaxN * kMaxN> m_unstarted{};
    std::array<bool, kMaxN * kMaxN> m_fromPool{};
    std::array<std::uint32_t, kMaxN * kMaxN> m_keepCell{};   // all letters where no pool letter goes
    std::array<char, kMaxN * kMaxN> m_letter{};
    PoolLetters m_pool;
    std::array<std::array<int, kMaxN>, kMaxN + 1> m_colNode{};
    CountResult m_result;
};

}  // namespace

std::vector<std::string> CountWords(Dictionary& dic, int n, CountRule rule)
{
    return dic.WordsOfLength(n, rule == CountRule::Completion);
}

CountResult CountSolutions(const SolveInput& input, const std::vector<std::string>& words, std::int64_t limit,
                           SearchHooks& hooks, CountRule rule,
                           const std::function<void(const std::string& grid)>& found)
{
    const int n = input.N;
    const auto cells = static_cast<std::size_t>(n * n);
    if (n < 1 || n > kMaxN || input.Grid.size() != cells || input.Placed.size() != cells)
        return {};
    std::vector<std::string> sorted;
    const std::vector<std::string_view> candidates =
        SpellableWords(GatherLetterPool(n, input.Letters, input.Placed), words, n, sorted);
    GridCount count(input, candidates, rule == CountRule::Solver && input.Unique, limit, hooks, found);
    return count.Run();
}

}  // namespace quadlex
