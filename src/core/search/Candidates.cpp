/*
 * Cuts a word list down to what a letter pool can spell, and works out which letters can still
 * follow each node of a prefix tree. SpellableWords goes through the list once and sorts only if
 * it met words out of order. LettersBelow fills its table from the deepest level upwards, because
 * a node merges the finished sets of its children.
 */
#include "core/search/Candidates.h"

namespace quadlex {

std::vector<std::string_view> SpellableWords(const std::string& pool, const std::vector<std::string>& words, int n,
                                             std::vector<std::string>& storage)
{
    std::array<int, 26> count{};
    std::uint32_t poolMask = 0;
    for (char ch : pool) {
        // A character below 'A' wraps to a large unsigned value, so the single test against 26
        // refuses both sides of the alphabet.
        const auto l = static_cast<unsigned>(ch - 'A');
        if (l < 26) {
            ++count[l];
            poolMask |= 1u << l;
        }
    }
    std::vector<std::string_view> candidates;
    bool ordered = true;
    for (const std::string& w : words) {
        if (w.size() != static_cast<std::size_t>(n))
            continue;
        // Most words fail or pass on their set of letters alone; only a word that repeats a
        // letter needs counting.
        std::uint32_t mask = 0;
        bool repeats = false, letters = true;
        for (char ch : w) {
            const auto l = static_cast<unsigned>(ch - 'A');
            letters = letters && l < 26;
            const std::uint32_t bit = l < 26 ? 1u << l : 0u;
            repeats = repeats || (mask & bit) != 0;
            mask |= bit;
        }
        if (!letters || (mask & ~poolMask) != 0)
            continue;
        if (repeats) {
            // With pool AAB, the word ABB passes the mask test but takes B's count from 1 to 0 to
            // -1, so it fails here.
            std::array<int, 26> left = count;
            bool ok = true;
            for (char ch : w)
                ok = ok && --left[static_cast<std::size_t>(ch - 'A')] >= 0;
            if (!ok)
                continue;
        }
        // The strict comparison makes a repeated word count as out of order too.
        ordered = ordered && (candidates.empty() || candidates.back() < w);
        candidates.push_back(w);
    }
    if (!ordered) {
        // The views now point into `storage`, so the caller must keep it unchanged while using
        // them.
        storage = NormalisedWordList(std::vector<std::string>(candidates.begin(), candidates.end()), n);
        candidates.assign(storage.begin(), storage.end());
    }
    return candidates;
}

LetterSets LettersBelow(const WordTrie& trie)
{
    const int n = trie.Length();
    LetterSets below(trie.Size());
    // Nodes at depth n keep their zeroed sets, since no letter follows a whole word.
    for (int depth = n - 1; depth >= 0; --depth)
        for (int node = trie.LevelStart(depth); node < trie.LevelStart(depth + 1); ++node) {
            const WordTrie::Node& nd = trie[node];
            auto& sets = below[static_cast<std::size_t>(node)];
            sets[static_cast<std::size_t>(depth)] = nd.ChildMask;
            const int children = WordTrie::BitCount(nd.ChildMask);
            for (int k = 0; k < children; ++k) {
                const auto& child = below[static_cast<std::size_t>(nd.FirstChild + k)];
                for (int j = depth + 1; j < n; ++j)
                    sets[static_cast<std::size_t>(j)] |= child[static_cast<std::size_t>(j)];
            }
        }
    return below;
}

}  // namespace quadlex
