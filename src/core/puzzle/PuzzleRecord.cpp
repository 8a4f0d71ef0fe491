#include "core/puzzle/PuzzleRecord.h"

#include <algorithm>

#include "core/common/Text.h"

namespace quadlex {

PuzzleRecord DefaultCase()
{
    PuzzleRecord c;
    c.Name = "Default";
    c.Size = 3;
    c.FillLetters = "AAENRTUY";
    c.GridLetters = "..B......";
    c.Solution = "TUBERAANY";
    c.Dictionary = 0;
    c.HintCount = 1;
    c.InitialGrid = "..B......";
    c.Unique = true;
    c.HighScore = 0;
    return c;
}

std::string DictionaryName(std::int32_t dictionary)
{
    if (dictionary >= 0 && dictionary < static_cast<std::int32_t>(DictionaryNames.size()))
        return std::string(DictionaryNames[static_cast<std::size_t>(dictionary)]);
    return "Dictionary " + std::to_string(dictionary);
}

bool IsSolved(const PuzzleRecord& c)
{
    return c.FillLetters.empty() && !c.Solution.empty() && c.GridLetters == c.Solution;
}

int CountLetters(std::string_view text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(),
                                          IsPuzzleLetter));
}

void SortLetters(std::string& text)
{
    // Stable by construction (equal bytes are never exchanged); any stable byte sort gives the
    // same string.
    std::stable_sort(text.begin(), text.end(), [](char a, char b) {
        return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
    });
}

void TransposeSolution(PlayState& state)
{
    const PuzzleRecord& c = state.CurrentCase;
    const int n = c.Size;
    if (n <= 0 || c.Solution.size() != static_cast<std::size_t>(n * n))
        return;
    state.TransposedSolution = Transposed(c.Solution, n);
}

std::string Transposed(const std::string& grid, int n)
{
    std::string t = grid;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            t[static_cast<std::size_t>(i * n + j)] = grid[static_cast<std::size_t>(j * n + i)];
    return t;
}

bool TakeLetter(std::string& pool, char letter)
{
    const auto pos = pool.find(letter);
    if (pos == std::string::npos)
        return false;
    pool.erase(pos, 1);
    return true;
}

std::vector<std::string> RowAndColumnWords(const std::string& square, int n)
{
    std::vector<std::string> words(static_cast<std::size_t>(2 * n));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const char ch = square[static_cast<std::size_t>(r * n + c)];
            words[static_cast<std::size_t>(r)] += ch;
            words[static_cast<std::size_t>(n + c)] += ch;
        }
    return words;
}

std::string PoolOf(const std::string& square, const std::string& start)
{
    std::string pool;
    for (std::size_t p = 0; p < square.size() && p < start.size(); ++p)
        if (start[p] == '.')
            pool += square[p];
    SortLetters(pool);
    return pool;
}

void RestartPuzzle(PlayState& state)
{
    PuzzleRecord& c = state.CurrentCase;
    for (char ch : c.GridLetters)
        if (ch != '.')
            c.FillLetters += ch;
    SortLetters(c.FillLetters);
    c.GridLetters = c.InitialGrid;
    state.HintCells.clear();
    state.ScoredCells.clear();
    // A size outside what the strings hold (a hand-edited file) must not divide by zero.
    const int n = c.Size > 0 ? c.Size : 1;
    for (std::size_t p = 0; p < c.GridLetters.size(); ++p) {
        const char ch = c.GridLetters[p];
        if (ch == '.')
            continue;
        // A starting letter the game no longer holds (a letters box edited while the puzzle is
        // set up) stays off the grid: putting it there would make a letter out of nothing, and
        // a pool longer than the grid once it is taken back.
        if (!TakeLetter(c.FillLetters, ch)) {
            c.GridLetters[p] = '.';
            continue;
        }
        state.HintCells.push_back({static_cast<std::int32_t>(p) % n, static_cast<std::int32_t>(p) / n});
    }
    state.Score = 0;
}

}  // namespace quadlex
