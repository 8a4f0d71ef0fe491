#pragma once
// Everyday words: squares whose words a typical adult knows. Every word of the square has a
// familiarity level (WordLevels.h) of 35 or less, except that a 5×5 may hold one word of level 50
// or less; a word the levels don't list is no everyday word.
//
// 3×3 and 4×4 squares of such words are plenty (thousands of each list), so the generator finds
// them at once among the everyday words. 5×5 ones are few (some 1,600 of the shipped lists with ten
// different words, 6,535 with the one rarer word) and a random search ends on the same few
// again and again, or not at all, so they are listed once by the squares enumeration
// (Squares.h), with every word different and a square and its transpose as one, in a table
// beside the list (EverydayTable.h), and drawn from it.
#include <string>
#include <vector>

#include "core/dictionary/WordLevels.h"

namespace quadlex {

struct EverydayRule {
    int Level = kEverydayLevel;             // every word at most this
    int ExtraLevel = kEverydayExtraLevel;   // but up to `Extras` words at most this
    int Extras = 0;
};
EverydayRule EverydayRuleFor(int n);

// The words of `words` (upper case) that may stand in an everyday square of size `n` at all.
std::vector<std::string> EverydayWords(const std::vector<std::string>& words, const WordLevels& levels, int n);


// Whether every word of `square` keeps the rule of its size.
bool KeepsEverydayRule(const std::string& square, int n, const WordLevels& levels);

// Every N×N square of `words` (the generator's words) that keeps the rule and has 2N different
// words, each as the one of it and its transpose that comes first, in ascending order: the
// squares enumeration over the words the rule lets in, on `threads` threads (at least one; the
// result is the same for any number).
std::vector<std::string> EnumerateEverydaySquares(int n, const std::vector<std::string>& words,
                                                  const WordLevels& levels, int threads);

// The picks a table's weights are made of.
inline constexpr int kEverydayPicks = 10000;

// How often each square is to be drawn so that no word comes up much more often than it must:
// `picks` picks, each of the square whose most used word has been used least so far (then the
// one whose words have been used least in all, then the earlier one). Squares of words that
// many squares share are picked less; some not at all.
std::vector<int> SpreadWeights(const std::vector<std::string>& squares, int n, int picks);

}  // namespace quadlex
