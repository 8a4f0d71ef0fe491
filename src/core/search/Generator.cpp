#include "core/search/Generator.h"

#include <array>
#include <bit>
#include <cstdint>

#include "core/common/Sizes.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/search/WordTrie.h"

namespace quadlex {

namespace {

constexpr int kMaxN = kMaxGridSize;

// One generation. Row r's prefix after the columns 0..k-1 is the tree node m_rowNode[k][r].
class ColumnSearch {
public:
    ColumnSearch(int n, const std::vector<std::string>& words, Random& random, SearchHooks& hooks)
        : m_n(n), m_count(static_cast<int>(words.size())), m_random(random), m_hooks(hooks),
          m_pump(hooks)
    {
        m_trie.Build(words, n);
    }

    // One try: a complete search from fresh random starts.
    bool Try()
    {
        m_rowNode[0].fill(WordTrie::Root);
        return FillColumn(0);
    }

    std::string Square() const
    {
        std::string grid(static_cast<std::size_t>(m_n * m_n), '.');
        for (int c = 0; c < m_n; ++c)
            for (int r = 0; r < m_n; ++r)
                grid[static_cast<std::size_t>(r * m_n + c)] =
                    static_cast<char>('A' + m_column[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
        return grid;
    }

    void Pump() { m_pump.Due(); }

private:
    bool Stopped() const { return m_hooks.StopRequested > 0; }

    bool FillColumn(int k)
    {
        m_pump.Step();
        if (Stopped())
            return false;
        // Drawn before the last level's return, so the random sequence is the same as when
        // every level picks its start in the same place.
        const int start = m_random.below(m_count);
        if (k == m_n)
            return true;
        auto& masks = m_rowMask[static_cast<std::size_t>(k)];
        for (int r = 0; r < m_n; ++r)
            masks[static_cast<std::size_t>(r)] =
                m_trie[m_rowNode[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)]].ChildMask;
        // The words from the start to the end of the list, then from its beginning.
        if (Walk(k, 0, WordTrie::Root, start, m_count))
            return true;
        return !Stopped() && Walk(k, 0, WordTrie::Root, 0, start);
    }

    // Column k's words below `node` (its first d letters) whose list positions lie in [lo, hi)
    // and whose every letter continues its row, in list order.
    bool Walk(int k, int d, int node, int lo, int hi)
    {
        const auto uk = static_cast<std::size_t>(k);
        const auto ud = static_cast<std::size_t>(d);
        std::uint32_t allowed = m_trie[node].ChildMask & m_rowMask[uk][ud];
        while (allowed != 0) {
            const int l = std::countr_zero(allowed);
            allowed &= allowed - 1;
            m_pump.Step();
            const int child = m_trie.Child(node, l);
            const WordTrie::Node& nd = m_trie[child];
            if (nd.Hi <= lo || nd.Lo >= hi)
                continue;
            m_column[uk][ud] = static_cast<std::int8_t>(l);
            bool found;
            if (d + 1 == m_n) {
                for (int r = 0; r < m_n; ++r) {
                    const auto ur = static_cast<std::size_t>(r);
                    m_rowNode[uk + 1][ur] = m_trie.Child(m_rowNode[uk][ur], m_column[uk][ur]);
                }
                found = FillColumn(k + 1);
            } else {
                found = Walk(k, d + 1, child, lo, hi);
            }
            if (found)
                return true;
            if (Stopped())
                return false;
        }
        return false;
    }

    const int m_n;
    const int m_count;
    Random& m_random;
    SearchHooks& m_hooks;
    PumpClock m_pump;
    WordTrie m_trie;
    std::array<std::array<int, kMaxN>, kMaxN + 1> m_rowNode{};
    std::array<std::array<std::uint32_t, kMaxN>, kMaxN> m_rowMask{};
    std::array<std::array<std::int8_t, kMaxN>, kMaxN> m_column{};   // [column][row] letter index
};

}  // namespace

bool AllWordsDistinct(int n, const std::string& grid)
{
    const std::vector<std::string> words = RowAndColumnWords(grid, n);
    for (std::size_t a = 0; a < words.size(); ++a)
        for (std::size_t b = a + 1; b < words.size(); ++b)
            if (words[a] == words[b])
                return false;
    return true;
}

std::optional<std::string> GenerateQuadlex(int n, bool unique, const std::vector<std::string>& words,
                                           Random& random, SearchHooks& hooks,
                                           const KeepLookingFn& keepLooking, const SquareTest& keep)
{
    if (n < 1 || n > kMaxN)
        return std::nullopt;
    const std::vector<std::string> list = NormalisedWordList(words, n);
    // Without a word of N letters no column level has a word to start from.
    if (list.empty())
        return std::nullopt;
    ColumnSearch search(n, list, random, hooks);
    bool found = false;
    std::string square;
    do {
        found = search.Try();
        search.Pump();
        ++hooks.TestCount;
        if (found) {
            square = search.Square();
            found = (!unique || AllWordsDistinct(n, square)) && (!keep || keep(square));
        }
        if (!found && hooks.TestCount % 16 == 0 && !(keepLooking && keepLooking(hooks.TestCount)))
            hooks.StopRequested = 1;
    } while (!found && hooks.StopRequested == 0);
    if (!found)
        return std::nullopt;
    return square;
}

}  // namespace quadlex
