/*
 * Decides which words and squares count as everyday, lists those squares and works out how often
 * each is to be drawn. The word filter and the square test take their limits from the same rule.
 * The filter is the wider of the two: it lets in each word that could stand in some square, and
 * the enumeration then has KeepsEverydayRule count the rarer words of each square found.
 * SpreadWeights works on a finished list and shares out a number of picks over it.
 */
#include "core/search/EverydaySquares.h"

#include <algorithm>
#include <array>
#include <queue>
#include <tuple>

#include "core/puzzle/PuzzleRecord.h"
#include "core/search/Squares.h"

namespace quadlex {

EverydayRule EverydayRuleFor(int n)
{
    EverydayRule rule;
    rule.Extras = n == 5 ? 1 : 0;
    return rule;
}

std::vector<std::string> EverydayWords(const std::vector<std::string>& words, const WordLevels& levels, int n)
{
    const EverydayRule rule = EverydayRuleFor(n);
    // Where extras are allowed the looser limit applies, as any one word might be the extra; how
    // many a square holds can't be told from a single word.
    const int most = rule.Extras > 0 ? rule.ExtraLevel : rule.Level;
    std::vector<std::string> out;
    for (const std::string& w : words)
        if (const int level = levels.LevelOf(w); level > 0 && level <= most)
            out.push_back(w);
    return out;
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
        // A word between the two limits uses up an extra, so a 5x5 with two of them fails, and a
        // 4x4 fails with one.
        extras += level > rule.Level ? 1 : 0;
    }
    return extras <= rule.Extras;
}

std::vector<std::string> EnumerateEverydaySquares(int n, const std::vector<std::string>& words,
                                                  const WordLevels& levels, int threads)
{
    // Every square of the words that may stand in one at all, all words different, in
    // ascending order; then the rule's count of rarer words, and one of each transposed pair.
    std::vector<std::string> squares;
    int stop = 0;
    std::int64_t tests = 0;
    SearchHooks hooks{{}, stop, tests};
    CountSquares(n, EverydayWords(words, levels, n), true, hooks, std::max(1, threads), [&](std::string_view grid) {
        std::string square(grid);
        // The strict comparison keeps one of each pair. It also drops a square equal to its
        // transpose, which has each row word again as a column and so never has 2N different
        // words.
        if (square < Transposed(square, n) && KeepsEverydayRule(square, n, levels))
            squares.push_back(std::move(square));
    });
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
    // Square s owns ids[s * per] to ids[s * per + per - 1]: for 5x5, square 3 has 30 to 39.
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
            // The stored key is out of date if a pick since then used one of the square's words.
            // The square goes back with its current key either way, and is picked only if nothing
            // had changed. Two 5x5 squares of ten different words each, none in common, take
            // turns: 3 picks give weights 2 and 1.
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
