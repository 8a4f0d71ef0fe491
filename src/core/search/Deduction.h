#pragma once
// The deduction solver: fills a puzzle the way a player reasons, without ever guessing. A word
// fits a row or a column when it matches the letters placed there and the pool holds the letters
// it still needs. Two rules place letters:
//   word step: a row or column that is not full and exactly one word fits is filled with it;
//   cell step: an empty cell where the letters the row's fitting words allow and the letters the
//              column's fitting words allow leave exactly one gets that letter.
// Word steps come first (they are the easier to see); a cell step is taken only when no word
// step is left, and after every step the fitting words are looked at again. Each rule follows
// from the rules of the puzzle alone, so every letter placed is the letter of every solution,
// and a puzzle the solver fills has exactly one solution.
//
// Placing a right letter only ever takes fitting words away, so what the rules can reach does
// not depend on the order they are used in: the solver's result is the puzzle's.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/common/Sizes.h"

namespace quadlex {

// The words the deduction reasons with, made once per list and size: the completion check's
// words (CountWords with CountRule::Completion), the ones a player's filled grid is accepted as.
class DeductionWords {
public:
    DeductionWords() = default;
    // `words`: upper case; words of another length or with other characters are left out.
    DeductionWords(const std::vector<std::string>& words, int n);
    int Size() const { return m_n; }
    std::size_t Count() const { return m_letters.size(); }
    // Word `w`'s letter at position `i`, 0..25.
    std::uint8_t Letter(std::size_t w, int i) const { return m_letters[w][static_cast<std::size_t>(i)]; }

private:
    int m_n = 0;
    std::vector<std::array<std::uint8_t, kMaxGridSize>> m_letters;
};

enum class DeductionRules {
    WordsOnly,   // word steps alone
    All,         // word steps, then cell steps
};

struct DeductionResult {
    bool Finished = false;        // every cell filled: the puzzle's one solution found by reasoning
    bool Contradiction = false;   // a row or column no word fits, or a cell no letter fits: no solution
    int WordSteps = 0;            // rows and columns filled because one word fitted
    // Cells whose letter was forced, each taken when no row or column had one fitting word: a
    // finished run without any had such a row or column at every step.
    int CellSteps = 0;
    int Steps() const { return WordSteps + CellSteps; }
};

// One puzzle being reasoned about: the grid as far as the rules have filled it, the pool, and
// the words that still fit each row and each column. A value: copy it to try a given.
class Deduction {
public:
    // `grid`: N×N, '.' for an empty cell, a letter for a placed one; `pool`: the letters not
    // on the grid. Letters other than A..Z in either count as nothing.
    Deduction(const DeductionWords& words, const std::string& grid, const std::string& pool);

    // Puts `letter` into the empty cell `cell` as a given, taken from the pool. False when the
    // cell is not empty or the pool lacks the letter.
    bool Give(int cell, char letter);
    // Applies the rules until the grid is full or none of them places a letter. The steps add
    // up over calls.
    const DeductionResult& Run(DeductionRules rules);

    const std::string& Grid() const { return m_grid; }
    int EmptyCells() const;

private:
    int Cell(int line, int i) const { return line < m_n ? line * m_n + i : i * m_n + (line - m_n); }
    bool FitsLine(std::size_t w, int line) const;
    bool Refilter();            // false: a line lost its last word
    bool WordStep();
    bool CellStep(bool& contradiction);
    void Place(int cell, int letter);
    bool LineFull(int line) const;

    const DeductionWords* m_words;
    int m_n;
    std::string m_grid;
    std::array<int, 26> m_pool{};
    std::vector<std::vector<std::int32_t>> m_fit;   // 2N lines
    bool m_stale = true;                            // a letter placed since the last refilter
    DeductionResult m_result;
};

// Reasons about the puzzle (`grid` and `pool` as for Deduction) from scratch.
DeductionResult Deduce(const DeductionWords& words, const std::string& grid, const std::string& pool,
                       DeductionRules rules = DeductionRules::All);

}  // namespace quadlex
