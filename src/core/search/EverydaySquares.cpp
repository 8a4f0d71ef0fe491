#include "core/search/EverydaySquares.h"

#include <algorithm>
#include <array>
#include <bit>
#include <queue>
#include <thread>
#include <tuple>

#include "core/common/Sizes.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/search/Generator.h"
#include "core/search/WordTrie.h"

namespace quadlex {

namespace {

// One share of the enumeration: the squares whose top row is one of the words given to it.
// Cells are filled in reading order through the prefix tree, each column's prefix a tree node,
// so a letter stays only while its row and its column can still become words; the rule is
// checked on each row as it is completed and on the columns at the end.
class EverydaySearch {
public:
    EverydaySearch(int n, const WordTrie& trie, const std::vector<int>& levels, const EverydayRule& rule)
        : m_n(n), m_trie(trie), m_levels(levels), m_rule(rule)
    {
    }

    // `leaf`: the word's node at the tree's last depth.
    void FromTopRow(int leaf, const std::string& word)
    {
        for (int c = 0; c < m_n; ++c) {
            const int l = word[static_cast<std::size_t>(c)] - 'A';
            if ((m_trie[WordTrie::Root].ChildMask >> l & 1u) == 0)
                return;   // no column can start with that letter
            m_grid[static_cast<std::size_t>(c)] = word[static_cast<std::size_t>(c)];
            m_col[1][static_cast<std::size_t>(c)] = m_trie.Child(WordTrie::Root, l);
        }
        Cells(1, 0, WordTrie::Root, Rarer(leaf));
    }

    std::vector<std::string> Take() { return std::move(m_found); }

private:
    int Rarer(int leaf) const
    {
        return m_levels[static_cast<std::size_t>(m_trie[leaf].Lo)] > m_rule.Level ? 1 : 0;
    }

    void Cells(int r, int c, int rowNode, int extras)
    {
        if (r == m_n) {
            Complete(extras);
            return;
        }
        const int colNode = m_col[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        for (std::uint32_t rest = m_trie[rowNode].ChildMask & m_trie[colNode].ChildMask; rest != 0; rest &= rest - 1) {
            const int l = std::countr_zero(rest);
            m_grid[static_cast<std::size_t>(r * m_n + c)] = static_cast<char>('A' + l);
            m_col[static_cast<std::size_t>(r) + 1][static_cast<std::size_t>(c)] = m_trie.Child(colNode, l);
            const int rowChild = m_trie.Child(rowNode, l);
            if (c + 1 < m_n) {
                Cells(r, c + 1, rowChild, extras);
            } else if (const int e = extras + Rarer(rowChild); e <= m_rule.Extras) {
                Cells(r + 1, 0, WordTrie::Root, e);
            }
        }
    }

    void Complete(int extras)
    {
        for (int c = 0; c < m_n; ++c)
            extras += Rarer(m_col[static_cast<std::size_t>(m_n)][static_cast<std::size_t>(c)]);
        if (extras > m_rule.Extras)
            return;
        const std::string square(m_grid.data(), static_cast<std::size_t>(m_n * m_n));
        // With every word different a square is never its own transpose: keep the first of the two.
        if (square < Transposed(square, m_n) && AllWordsDistinct(m_n, square))
            m_found.push_back(square);
    }

    int m_n;
    const WordTrie& m_trie;
    const std::vector<int>& m_levels;
    EverydayRule m_rule;
    std::array<char, kMaxGridSize * kMaxGridSize> m_grid{};
    std::array<std::array<int, kMaxGridSize>, kMaxGridSize + 1> m_col{};
    std::vector<std::string> m_found;
};

}  // namespace

EverydayRule EverydayRuleFor(int n)
{
    EverydayRule rule;
    rule.Extras = n == 5 ? 1 : 0;
    return rule;
}

std::vector<std::string> EverydayWords(const std::vector<std::string>& words, const WordLevels& levels, int n)
{
    const EverydayRule rule = EverydayRuleFor(n);
    const int most = rule.Extras > 0 ? rule.ExtraLevel : rule.Level;
    std::vector<std::string> out;
    for (const std::string& w : words)
        if (const int level = levels.LevelOf(w); level > 0 && level <= most)
            out.push_back(w);
    return out;
}

std::vector<std::string> RowAndColumnWords(const std::string& square, int n)
{
    std::vector<std::string> words(static_cast<std::size_t>(2 * n));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const char ch = square[static_cast<std::size_t>(r * n + c)];
            words[static_cast<std::size_t>(r)] += ch;
            words[static_cast<std::size_t>(n + c)] += ch;
        }
    return words;
}

bool KeepsEverydayRule(const std::string& square, int n, const WordLevels& levels)
{
    if (static_cast<int>(square.size()) != n * n)
        return false;
    const EverydayRule rule = EverydayRuleFor(n);
    int extras = 0;
    for (const std::string& w : RowAndColumnWords(square, n)) {
        const int level = levels.LevelOf(w);
        if (level == 0 || level > rule.ExtraLevel)
            return false;
        extras += level > rule.Level ? 1 : 0;
    }
    return extras <= rule.Extras;
}

std::vector<std::string> EnumerateEverydaySquares(int n, const std::vector<std::string>& words,
                                                  const WordLevels& levels, int threads)
{
    if (n < 1 || n > kMaxGridSize)
        return {};
    const std::vector<std::string> list = NormalisedWordList(EverydayWords(words, levels, n), n);
    WordTrie trie;
    trie.Build(list, n);
    std::vector<int> wordLevels;
    for (const std::string& w : list)
        wordLevels.push_back(levels.LevelOf(w));
    const EverydayRule rule = EverydayRuleFor(n);
    // The top row's words dealt out in turn, so that every thread gets easy and hard ones.
    threads = std::max(1, threads);
    std::vector<std::vector<std::string>> found(static_cast<std::size_t>(threads));
    const auto share = [&](int k) {
        EverydaySearch search(n, trie, wordLevels, rule);
        for (std::size_t w = static_cast<std::size_t>(k); w < list.size(); w += static_cast<std::size_t>(threads))
            search.FromTopRow(trie.LevelStart(n) + static_cast<int>(w), list[w]);
        found[static_cast<std::size_t>(k)] = search.Take();
    };
    std::vector<std::thread> pool;
    for (int k = 1; k < threads; ++k)
        pool.emplace_back(share, k);
    share(0);
    for (std::thread& t : pool)
        t.join();
    std::vector<std::string> squares;
    for (auto& part : found)
        squares.insert(squares.end(), part.begin(), part.end());
    std::sort(squares.begin(), squares.end());
    return squares;
}

std::vector<int> SpreadWeights(const std::vector<std::string>& squares, int n, int picks)
{
    // Words by number, and each square as its 2N word numbers.
    std::vector<std::string> names;
    for (const std::string& s : squares)
        for (std::string& w : RowAndColumnWords(s, n))
            names.push_back(std::move(w));
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::vector<int> ids;
    for (const std::string& w : names)
        ids.push_back(static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), w) - sorted.begin()));
    const auto per = static_cast<std::size_t>(2 * n);

    std::vector<int> used(sorted.size(), 0);
    std::vector<int> weights(squares.size(), 0);
    using Key = std::tuple<int, long long, std::size_t>;   // most used word, all uses, square
    const auto key = [&](std::size_t s) {
        int most = 0;
        long long all = 0;
        for (std::size_t i = 0; i < per; ++i) {
            const int u = used[static_cast<std::size_t>(ids[s * per + i])];
            most = std::max(most, u);
            all += u;
        }
        return Key{most, all, s};
    };
    // Keys only grow, so a key taken from the queue that is still current is the least of all.
    std::priority_queue<Key, std::vector<Key>, std::greater<>> queue;
    for (std::size_t s = 0; s < squares.size(); ++s)
        queue.push(key(s));
    for (int k = 0; k < picks && !queue.empty(); ++k) {
        for (;;) {
            const Key top = queue.top();
            queue.pop();
            const std::size_t s = std::get<2>(top);
            const Key now = key(s);
            queue.push(now);
            if (now == top) {
                ++weights[s];
                for (std::size_t i = 0; i < per; ++i)
                    ++used[static_cast<std::size_t>(ids[s * per + i])];
                break;
            }
        }
    }
    return weights;
}

}  // namespace quadlex
