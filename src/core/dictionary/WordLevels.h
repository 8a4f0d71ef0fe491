#pragma once
// WordLevels: how familiar the words of a word list are, from the levels file beside the list
// (General.levels beside General.Dic). A word's level is the smallest size of Debian's scowl
// lists that holds it: 10 for the most common words, then 20, 35, 40, 50, 55, 60, 70, 80 and
// 95 for the rarest. A list without such a file (a user's own) has no levels.
//
// The file: lines of text; "# ..." is a comment; "[35]" starts the words of level 35; every other
// line is one word of the letters a..z, written whole or, after the first word of its level, as
// the number of letters it shares with the word before it followed by the rest ("4ing" after
// "walks" is "walking"; the build writes every word so). A word listed twice keeps its smaller
// level.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/store/FileIO.h"

namespace quadlex {

// Words a typical adult knows: the level the "Everyday words only" rule allows.
inline constexpr int kEverydayLevel = 35;
// The one rarer word an everyday 5×5 square may hold is of this level at most.
inline constexpr int kEverydayExtraLevel = 50;

class WordLevels {
public:
    WordLevels() = default;

    // Reads the text of a levels file, keeping only the words of `length` letters (0: all).
    // False with `error` naming the line when the text is not a levels file.
    bool Parse(std::string_view text, int length, std::string& error);

    // The level of `word` (either case); 0 when the file does not list it.
    int LevelOf(std::string_view word) const;
    bool Empty() const { return m_words.empty(); }
    std::size_t Size() const { return m_words.size(); }

private:
    std::vector<std::pair<std::string, std::uint8_t>> m_words;   // upper case, ascending
};

// Where the levels of the list at `listPath` are: the same folder and name, suffix ".levels".
std::string LevelsPathFor(const std::string& listPath);

// Reads the levels of the list at `listPath` (words of `length` letters, 0: all). Missing when
// the list has no levels file; Failed with `error` when the file can't be read or is no levels
// file. `out` holds the levels only on Read.
ReadOutcome ReadWordLevels(const std::string& listPath, int length, WordLevels& out, std::string& error);

}  // namespace quadlex
