#pragma once
// Text helpers shared by the core's messages and labels.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quadlex {

// How many characters of a stored value a message or a label quotes.
inline constexpr std::size_t kQuotedValueLimit = 60;

// `text` as a message quotes it: whole when it has at most `limit` characters, otherwise its
// first `limit` characters followed by "...". A hand-edited entry of a million letters then
// still gives a box that fits the screen, and costs no more than a short one to show. A UTF-8
// sequence is never cut in the middle.
std::string Shorten(std::string_view text, std::size_t limit = kQuotedValueLimit);

// A letter of a puzzle (grids, pools, solutions, the words searched): an upper-case ASCII letter.
// The program's one test of the upper-case letters.
constexpr bool IsPuzzleLetter(char c) { return c >= 'A' && c <= 'Z'; }

// Case folding of the ASCII letters only: the locale the program runs in must not change which
// bytes are letters (puzzle letters, words, INI names); every other byte stays as it is.
constexpr char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char LowerCase(char c) { return IsPuzzleLetter(c) ? static_cast<char>(c - 'A' + 'a') : c; }
std::string UpperCase(std::string text);
std::string LowerCase(std::string text);

// An ASCII letter of either case (a word of a list, a pool as typed).
constexpr bool IsAsciiLetter(char c) { return IsPuzzleLetter(UpperCase(c)); }
// Whether `text` holds puzzle letters only (true when empty).
inline bool AllPuzzleLetters(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), IsPuzzleLetter);
}
// Whether `text` holds only what a grid string holds: puzzle letters and '.', an empty cell.
inline bool IsGridText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return IsPuzzleLetter(c) || c == '.'; });
}

// Strict decimal: an optional minus and digits only, the whole of `text`, inside the type's
// range (an unsigned type takes no minus). False leaves `out` unspecified.
template <class Int>
bool ParseWhole(std::string_view text, Int& out)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// `text` without the blanks at its ends.
std::string Trimmed(std::string_view text);

// The letters a letters box keeps of what was typed or pasted into it: A-Z, a-z upper-cased, at
// most `most` of them; anything else (digits, blanks, another script's letters or their UTF-8
// bytes) is left out.
std::string BoxLetters(std::string_view text, std::size_t most);

// The lines of a data file (a word list's levels, a table of squares) that hold data: each with
// its line end (LF or CR LF) cut off and its number counted from 1, leaving out empty lines and
// "#" comments. Stops at the first call of `take` that returns false, and returns false then.
bool ForEachDataLine(std::string_view text, const std::function<bool(std::string_view line, std::size_t number)>& take);

}  // namespace quadlex
