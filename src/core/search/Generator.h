#pragma once
// The generator's search: builds a random N×N square whose rows and columns are words of the
// list. Columns are filled left to right, each column level trying every word once in list
// order from its own random start (wrapping at the end), and a column word stays only while
// every row is still the beginning of some word. One such complete search is a try; tries repeat
// until a square is found (with the Unique rule: a square whose words are pairwise different)
// or the search is stopped. Every column level draws its random start from the generator it is
// given, so a seeded generator repeats a run.
//
// The column words that keep every row alive are found by walking the list's prefix tree with
// one letter mask per row (the letters that continue that row's prefix), in list order from the
// random start, so the words that fail are skipped without being looked at one by one.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Random.h"
#include "core/search/SearchHooks.h"

namespace quadlex {

// Asked after every 16th failed try with the number of tries so far; false (or no function at
// all) ends the search, which then sets StopRequested to 1.
using KeepLookingFn = std::function<bool(std::int64_t tries)>;

// A rule a square must keep besides the Unique one (every word clued, say); no function keeps
// every square.
using SquareTest = std::function<bool(const std::string& square)>;

// Runs the tries over `words` (upper case; words of another length or with other characters are
// ignored; the list is sorted). Returns the square, row-major, or nothing when stopped; a list
// without a word of N letters returns nothing at once, without a try. TestCount grows by one
// per try. A square that `keep` refuses fails its try, as one with a repeated word does under
// the Unique rule.
std::optional<std::string> GenerateQuadlex(int n, bool unique, const std::vector<std::string>& words,
                                           Random& random, SearchHooks& hooks,
                                           const KeepLookingFn& keepLooking, const SquareTest& keep = {});

// True when the N row words and the N column words of `grid` are pairwise different.
bool AllWordsDistinct(int n, const std::string& grid);

}  // namespace quadlex
