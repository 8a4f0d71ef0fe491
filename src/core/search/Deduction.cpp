/*
 * Fills a puzzle by reasoning alone. The constructor gives each line (rows 0..N-1, then columns
 * N..2N-1) the words that the letters of grid and pool together can spell. Run then goes round:
 * filter the lists against grid and pool, stop when the grid is full, else take one word step, or
 * one cell step when the rules allow it. Once the constructor is done, Place alone changes grid
 * and pool, and it marks the lists stale so that the next round filters them before a rule reads
 * them.
 */
#include "core/search/Deduction.h"

#include <algorithm>
#include <bit>

#include "core/common/Text.h"
#include "core/search/WordTrie.h"

namespace quadlex {

DeductionWords::DeductionWords(const std::vector<std::string>& words, int n) : m_n(n)
{
    for (const std::string& w : NormalisedWordList(words, n)) {
        std::array<std::uint8_t, kMaxGridSize> letters{};
        // Kept as 0..25, so a letter can index the pool counts and shift a bit mask directly.
        for (int i = 0; i < n; ++i)
            letters[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(w[static_cast<std::size_t>(i)] - 'A');
        m_letters.push_back(letters);
    }
}

Deduction::Deduction(const DeductionWords& words, const std::string& grid, const std::string& pool)
    : m_words(&words), m_n(words.Size()), m_grid(grid)
{
    // A short grid is padded with empty cells and a long one cut, so every index Cell gives is in
    // range.
    m_grid.resize(static_cast<std::size_t>(m_n * m_n), '.');
    for (char& ch : m_grid)
        if (!IsPuzzleLetter(ch))
            ch = '.';
    for (char ch : pool)
        if (IsPuzzleLetter(ch))
            ++m_pool[static_cast<std::size_t>(ch - 'A')];
    // Every line starts from the words the letters of the whole puzzle can spell.
    std::array<int, 26> all = m_pool;
    // Placed letters count too, since a line's word may run through them: with CAT placed and one
    // S in the pool, CATS passes.
    for (char ch : m_grid)
        if (ch != '.')
            ++all[static_cast<std::size_t>(ch - 'A')];
    std::vector<std::int32_t> spellable;
    for (std::size_t w = 0; w < words.Count(); ++w) {
        std::array<int, 26> need{};
        bool ok = true;
        for (int i = 0; i < m_n && ok; ++i) {
            const std::size_t l = words.Letter(w, i);
            ok = ++need[l] <= all[l];
        }
        if (ok)
            spellable.push_back(static_cast<std::int32_t>(w));
    }
    // Rows and columns share this first list; m_stale is still true, so the first Run narrows each
    // by its own letters.
    m_fit.assign(static_cast<std::size_t>(2 * m_n), spellable);
}

// A placed letter must match and costs nothing, as the pool holds only letters off the grid. Needs
// of the empty cells add up: a word that puts E into two of them fits only while the pool has two.
bool Deduction::FitsLine(std::size_t w, int line) const
{
    std::array<std::uint8_t, 26> need{};
    for (int i = 0; i < m_n; ++i) {
        const std::uint8_t l = m_words->Letter(w, i);
        const char placed = m_grid[static_cast<std::size_t>(Cell(line, i))];
        if (placed != '.') {
            if (placed - 'A' != l)
                return false;
        } else if (++need[l] > m_pool[l]) {
            return false;
        }
    }
    return true;
}

bool Deduction::Refilter()
{
    bool alive = true;
    for (int line = 0; line < 2 * m_n; ++line) {
        std::vector<std::int32_t>& fit = m_fit[static_cast<std::size_t>(line)];
        // Full lines are filtered as well: one that spells no word of the list runs empty and so
        // shows up as a contradiction.
        std::erase_if(fit, [&](std::int32_t w) { return !FitsLine(static_cast<std::size_t>(w), line); });
        alive = alive && !fit.empty();
    }
    m_stale = false;
    return alive;
}

bool Deduction::LineFull(int line) const
{
    for (int i = 0; i < m_n; ++i)
        if (m_grid[static_cast<std::size_t>(Cell(line, i))] == '.')
            return false;
    return true;
}

// The cell must be empty and the pool must hold the letter. Give tests both; the two steps rely on
// lists filtered against the current grid and pool.
void Deduction::Place(int cell, int letter)
{
    m_grid[static_cast<std::size_t>(cell)] = static_cast<char>('A' + letter);
    --m_pool[static_cast<std::size_t>(letter)];
    m_stale = true;
}

bool Deduction::Give(int cell, char letter)
{
    // The order matters: the range check guards the grid lookup, and the letter check guards the
    // pool index.
    if (cell < 0 || cell >= m_n * m_n || m_grid[static_cast<std::size_t>(cell)] != '.' || !IsPuzzleLetter(letter) ||
        m_pool[static_cast<std::size_t>(letter - 'A')] == 0)
        return false;
    Place(cell, letter - 'A');
    return true;
}

int Deduction::EmptyCells() const
{
    return static_cast<int>(std::count(m_grid.begin(), m_grid.end(), '.'));
}

// The first row, then the first column, that is not full and has one fitting word gets it.
bool Deduction::WordStep()
{
    for (int line = 0; line < 2 * m_n; ++line) {
        const std::vector<std::int32_t>& fit = m_fit[static_cast<std::size_t>(line)];
        // A full line can have one fitting word too, its own. Without the LineFull test it would
        // be taken again each round, placing nothing, and Run would never end.
        if (fit.size() != 1 || LineFull(line))
            continue;
        const auto w = static_cast<std::size_t>(fit.front());
        for (int i = 0; i < m_n; ++i)
            if (const int cell = Cell(line, i); m_grid[static_cast<std::size_t>(cell)] == '.')
                Place(cell, m_words->Letter(w, i));
        ++m_result.WordSteps;
        // One line per call, because its letters change the pool and the crossing lines, so the
        // other lists are out of date until Refilter.
        return true;
    }
    return false;
}

// The first empty cell in reading order that only one letter fits gets it.
bool Deduction::CellStep(bool& contradiction)
{
    // allowed[line][i]: the letters the line's fitting words have at position i.
    std::array<std::array<std::uint32_t, kMaxGridSize>, 2 * kMaxGridSize> allowed{};
    for (int line = 0; line < 2 * m_n; ++line)
        for (std::int32_t w : m_fit[static_cast<std::size_t>(line)])
            for (int i = 0; i < m_n; ++i)
                allowed[static_cast<std::size_t>(line)][static_cast<std::size_t>(i)] |=
                    1u << m_words->Letter(static_cast<std::size_t>(w), i);
    for (int r = 0; r < m_n; ++r) {
        for (int c = 0; c < m_n; ++c) {
            if (m_grid[static_cast<std::size_t>(r * m_n + c)] != '.')
                continue;
            // Cell (r, c) is position c of line r and position r of line N + c. If the row allows
            // A and E and the column E and O, only bit 4 is left, and countr_zero turns it back
            // into E.
            const std::uint32_t both = allowed[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] &
                                       allowed[static_cast<std::size_t>(m_n + c)][static_cast<std::size_t>(r)];
            // Both lines may still have words here, but none that agree on this cell. A forced
            // cell earlier in reading order is taken first, so such a clash can wait for a later
            // round.
            if (both == 0) {
                contradiction = true;
                return false;
            }
            if (std::has_single_bit(both)) {
                Place(r * m_n + c, std::countr_zero(both));
                ++m_result.CellSteps;
                return true;
            }
        }
    }
    return false;
}

const DeductionResult& Deduction::Run(DeductionRules rules)
{
    // Each step fills at least one empty cell, so the loop ends. Filtering before the full test
    // checks the last letters placed against every line before the grid counts as finished.
    for (;;) {
        if (m_stale && !Refilter()) {
            m_result.Contradiction = true;
            return m_result;
        }
        if (EmptyCells() == 0) {
            m_result.Finished = true;
            return m_result;
        }
        if (WordStep())
            continue;
        bool contradiction = false;
        // Under WordsOnly CellStep isn't called, so a cell no letter fits goes unreported. A
        // result with neither flag set means the rules are stuck.
        if (rules == DeductionRules::All && CellStep(contradiction))
            continue;
        m_result.Contradiction = contradiction;
        return m_result;
    }
}

DeductionResult Deduce(const DeductionWords& words, const std::string& grid, const std::string& pool,
                       DeductionRules rules)
{
    Deduction d(words, grid, pool);
    return d.Run(rules);
}

}  // namespace quadlex
