#pragma once
// WordTrie: a compact prefix tree over a sorted list of equal-length words of the letters A..Z,
// shared by the solver and the generator. A node's children are stored next to each other in
// letter order, so a depth-first walk in letter order visits the words in list order, and a
// child is found from the parent's letter mask without any search. Every node also knows the
// range of list positions of the words below it.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/common/Text.h"

namespace quadlex {

class WordTrie {
public:
    struct Node {
        std::uint32_t ChildMask = 0;   // bit L: a child for letter 'A' + L
        std::int32_t FirstChild = 0;   // index of the child with the lowest letter
        std::int32_t Lo = 0;           // the words below: list positions [Lo, Hi)
        std::int32_t Hi = 0;
    };

    // `words` (strings or string views) must be sorted ascending without repeats, each
    // exactly `length` letters A..Z (the search engines normalise their lists to that first).
    template <typename Word>
    void Build(const std::vector<Word>& words, int length);

    static constexpr int Root = 0;
    const Node& operator[](int node) const { return m_nodes[static_cast<std::size_t>(node)]; }
    std::size_t Size() const { return m_nodes.size(); }
    int Length() const { return m_length; }

    // The child of `node` for letter index `letter` (0..25); the node must have that child.
    int Child(int node, int letter) const
    {
        const Node& nd = (*this)[node];
        return nd.FirstChild + BitCount(nd.ChildMask & ((1u << letter) - 1u));
    }

    // Without a popcount instruction in the target, std::popcount becomes a library call,
    // which costs more than the rest of a search step.
    static int BitCount(std::uint32_t x)
    {
#if defined(__POPCNT__) || !(defined(__x86_64__) || defined(__i386__))
        return std::popcount(x);
#else
        x = x - ((x >> 1) & 0x55555555u);
        x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
        x = (x + (x >> 4)) & 0x0F0F0F0Fu;
        return static_cast<int>((x * 0x01010101u) >> 24);
#endif
    }
    // The first index of the nodes of one depth (depth Length() holds one node per word).
    int LevelStart(int depth) const { return m_levelStart[static_cast<std::size_t>(depth)]; }

private:
    std::vector<Node> m_nodes;
    std::vector<int> m_levelStart;
    int m_length = 0;
};

// True when `word` is exactly `length` letters A..Z.
inline bool IsSearchWord(const std::string& word, int length);

// The list as the tries need it: words of exactly `length` letters A..Z, sorted, no repeats.
// Lists from Dictionary already are; only a caller's own list can need the work.
inline std::vector<std::string> NormalisedWordList(std::vector<std::string> words, int length);

// ---------------------------------------------------------------------------------------------
template <typename Word>
void WordTrie::Build(const std::vector<Word>& words, int length)
{
    m_length = length;
    m_nodes.clear();
    m_levelStart.assign(static_cast<std::size_t>(length) + 2, 0);
    const auto count = static_cast<std::int32_t>(words.size());

    // lcp[i]: letters word i shares with word i - 1. A word starts a new node at every depth
    // deeper than that, so the nodes of one depth come in list order and siblings sit together.
    std::vector<int> lcp(words.size(), 0);
    for (std::size_t i = 1; i < words.size(); ++i) {
        int k = 0;
        while (k < length && words[i][static_cast<std::size_t>(k)] == words[i - 1][static_cast<std::size_t>(k)])
            ++k;
        lcp[i] = k;
    }
    std::vector<int> perLevel(static_cast<std::size_t>(length) + 1, 0);
    perLevel[0] = 1;
    for (std::size_t i = 0; i < words.size(); ++i)
        for (int d = (i == 0 ? 1 : lcp[i] + 1); d <= length; ++d)
            ++perLevel[static_cast<std::size_t>(d)];
    for (int d = 0; d <= length; ++d)
        m_levelStart[static_cast<std::size_t>(d) + 1] =
            m_levelStart[static_cast<std::size_t>(d)] + perLevel[static_cast<std::size_t>(d)];
    m_nodes.assign(static_cast<std::size_t>(m_levelStart[static_cast<std::size_t>(length) + 1]), Node{});

    // The current node of every depth while the words are read in order.
    std::vector<int> next(m_levelStart.begin(), m_levelStart.end() - 1);
    std::vector<int> current(static_cast<std::size_t>(length) + 1, 0);
    Node& root = m_nodes[0];
    root.Lo = 0;
    root.Hi = count;
    root.FirstChild = m_levelStart[1];
    next[0] = 1;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto& w = words[static_cast<std::size_t>(i)];
        const int from = i == 0 ? 1 : lcp[static_cast<std::size_t>(i)] + 1;
        for (int d = from; d <= length; ++d) {
            const int id = next[static_cast<std::size_t>(d)]++;
            Node& nd = m_nodes[static_cast<std::size_t>(id)];
            nd.Lo = i;
            nd.FirstChild = d < length ? next[static_cast<std::size_t>(d) + 1] : 0;
            Node& parent = m_nodes[static_cast<std::size_t>(current[static_cast<std::size_t>(d) - 1])];
            parent.ChildMask |= 1u << (w[static_cast<std::size_t>(d) - 1] - 'A');
            current[static_cast<std::size_t>(d)] = id;
        }
        for (int d = 1; d <= length; ++d)
            m_nodes[static_cast<std::size_t>(current[static_cast<std::size_t>(d)])].Hi = i + 1;
    }
}

inline bool IsSearchWord(const std::string& word, int length)
{
    return static_cast<int>(word.size()) == length && AllPuzzleLetters(word);
}

inline std::vector<std::string> NormalisedWordList(std::vector<std::string> words, int length)
{
    bool ready = true;
    for (std::size_t i = 0; i < words.size() && ready; ++i)
        ready = IsSearchWord(words[i], length) && (i == 0 || words[i - 1] < words[i]);
    if (ready)
        return words;
    std::erase_if(words, [length](const std::string& w) { return !IsSearchWord(w, length); });
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

}  // namespace quadlex
