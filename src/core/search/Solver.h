#pragma once
// The solver's search: fills an N×N grid from a letter pool so that every row and every column
// is a word of the list. Rows are placed whole, top row first, each row trying its candidate
// words in dictionary order, and a row word stays only while every column can still become a
// word; the first full grid accepted ends the search. So the grid found is the first in the
// order of the row candidates (row 0's word earliest in the list, then row 1's, ...), and the
// test count is the number of row words accepted at any depth.
//
// The search walks the row words letter by letter through a prefix tree of the candidate words,
// with the column prefixes as tree nodes, a letter mask per cell and letter counts of the pool,
// so a row word that fails is dropped at its first bad letter and nothing is copied or
// allocated per candidate. It knows nothing of the window: the caller passes the pump, the
// stop flag and the counter, and stores the grid it returns.
#include <optional>
#include <string>
#include <vector>

#include "core/search/SearchHooks.h"

namespace quadlex {

struct SolveInput {
    int N = 0;              // 3, 4 or 5 in the program; any size from 1 to 5 works
    std::string Grid;       // the starting grid, N×N, '.' for an empty cell
    std::string Letters;    // the letters not on it (FillLetters)
    // The pre-placed letters as the grid control shows them, N×N: a letter A..Z constrains the
    // row and column candidates, anything else constrains nothing.
    std::string Placed;
    bool Unique = false;    // all row and column words pairwise different
};

// The letter pool of a solve: `fillLetters` followed by every letter A..Z of `placed` taken
// column by column, top to bottom, then sorted. The search needs exactly N×N of them.
std::string GatherLetterPool(int n, const std::string& fillLetters, const std::string& placed);

// Runs the search over `words`: upper case, in dictionary order, as Dictionary::WholeWordsOfLength
// gives them (words of another length or with other characters are ignored, and a list out of
// order is sorted first). Returns the accepted grid, row-major, or nothing when
// there is none or the search was stopped. TestCount grows by one per accepted row word.
std::optional<std::string> SolveQuadlex(const SolveInput& input, const std::vector<std::string>& words,
                                        SearchHooks& hooks);

}  // namespace quadlex
