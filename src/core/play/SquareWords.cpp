/*
 * Reads the letters off the board row by row, splits them into row and column words, and uses the
 * same string to recognise a square already offered.
 */
#include "core/play/SquareWords.h"

#include "core/play/Completion.h"

namespace quadlex {

namespace {

std::string ShownLetters(const Game& g)
{
    const int n = g.State.GridSize;
    std::string square;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            square += g.Grid.Cell(c, r);
    return square;
}

}  // namespace

SquareWords WordsOfSquare(const Game& g)
{
    const auto n = static_cast<std::size_t>(g.State.GridSize);
    const std::string square = ShownLetters(g);
    SquareWords words{std::vector<std::string>(n), std::vector<std::string>(n)};
    for (std::size_t i = 0; i < square.size(); ++i) {
        // With n = 4, index 6 goes to row 1 and column 2.
        words.rows[i / n] += square[i];
        words.columns[i % n] += square[i];
    }
    return words;
}

bool WordsOffer::Due(const Game& g, Dictionary& dic)
{
    if (g.IsBusy() || g.State.PuzzleMode == pmManualEntry || !completion::AllWordsValid(g, dic)) {
        // Forgetting the square here lets the same one be offered again once it is broken and
        // completed anew.
        m_offered.clear();
        return false;
    }
    std::string square = ShownLetters(g);
    if (square == m_offered)
        return false;
    m_offered = std::move(square);
    return true;
}

}  // namespace quadlex
