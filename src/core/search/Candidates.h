#pragma once
// What the solver and the counter prepare alike before a search over a letter pool: the words
// the pool can spell, and per node of their prefix tree the letters that can still follow.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Sizes.h"
#include "core/common/Text.h"
#include "core/search/WordTrie.h"

namespace quadlex {

// The words of `words` with exactly `n` letters A..Z that `pool` can spell, each pool letter used
// at most once, sorted without repeats. They are views into `words`, or into `storage` when
// `words` was not in dictionary order (only a list Dictionary did not make can be out of order).
std::vector<std::string_view> SpellableWords(const std::string& pool, const std::vector<std::string>& words, int n,
                                             std::vector<std::string>& storage);

// LettersBelow(trie)[node][j]: the letters at position j of the words below the node, for j at or
// after the node's depth, so a prefix that can no longer be finished is dropped at once.
using LetterSets = std::vector<std::array<std::uint32_t, kMaxGridSize>>;
LetterSets LettersBelow(const WordTrie& trie);

// The pool's letters not yet placed: a count per letter and a mask of the letters with any left,
// so a search step tests a letter with one AND.
class PoolLetters {
public:
    PoolLetters() = default;
    explicit PoolLetters(const std::string& letters)
    {
        for (char ch : letters)
            if (IsPuzzleLetter(ch) && m_count[static_cast<std::size_t>(ch - 'A')]++ == 0)
                m_mask |= 1u << (ch - 'A');
    }
    std::uint32_t Mask() const { return m_mask; }
    void Take(int l)
    {
        if (--m_count[static_cast<std::size_t>(l)] == 0)
            m_mask &= ~(1u << l);
    }
    void PutBack(int l)
    {
        if (m_count[static_cast<std::size_t>(l)]++ == 0)
            m_mask |= 1u << l;
    }

private:
    std::array<int, 26> m_count{};
    std::uint32_t m_mask = 0;
};

}  // namespace quadlex
