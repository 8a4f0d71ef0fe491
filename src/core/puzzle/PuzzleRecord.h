#pragma once
// The puzzle record, the play state around the current puzzle, the built-in default puzzle and
// the letter utilities. Plain data with value semantics; no window involved.
//
// Grid strings hold N×N characters in row-major order: the cell in column c and row r is
// position r×N + c; '.' is an empty cell, a puzzle letter (IsPuzzleLetter) a letter.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/puzzle/Difficulty.h"

namespace quadlex {

struct PuzzleRecord {
    std::string Name;
    std::int32_t Size = 0;
    std::string FillLetters;   // the pool, upper case, sorted with SortLetters
    std::string GridLetters;
    std::string Solution;      // empty or N×N letters
    std::int32_t Dictionary = 0;  // 0 Medium, 1 Large
    std::int32_t HintCount = 0;
    std::string InitialGrid;   // the starting position Restart returns to
    bool Unique = false;
    std::int32_t HighScore = 0;
    Difficulty Level = Difficulty::None;   // a generated puzzle's difficulty, if it was made at one

    friend bool operator==(const PuzzleRecord&, const PuzzleRecord&) = default;
};

PuzzleRecord DefaultCase();

// First word of the dictionary label, indexed by `Dictionary`.
inline constexpr std::array<std::string_view, 2> DictionaryNames{"Medium", "Large"};
// The name for any stored `Dictionary` value; values a hand-edited file may hold beyond 0 and 1
// are shown by number.
std::string DictionaryName(std::int32_t dictionary);

enum TPuzzleMode : std::uint8_t { pmPlay = 0, pmReady = 1, pmManualEntry = 2, pmModify = 3 };

struct TCell {
    std::int32_t Col = 0;
    std::int32_t Row = 0;
    friend bool operator==(const TCell&, const TCell&) = default;
};

// Everything the main window keeps next to the current puzzle.
struct PlayState {
    PuzzleRecord CurrentCase;
    std::int32_t GridSize = 3;
    TPuzzleMode PuzzleMode = pmReady;
    std::int32_t Score = 0;
    std::vector<TCell> HintCells;
    // The cells whose placement has scored its +2 in this game (since the puzzle was shown or
    // restarted): placing a letter there again earns nothing, so no round of typing and taking
    // away a letter can raise the score.
    std::vector<TCell> ScoredCells;
    std::string TransposedSolution;
    bool Modified = false;
    // Letters typed for a puzzle being set up (manual entry, modify mode) that neither Set as
    // current nor a save has taken over yet. Unsaved work, like Modified, except to Set as
    // current itself, which is what the typing is for.
    bool TypedUnsaved = false;
    // The puzzle-file entries the current puzzle was loaded from and last saved to in this run
    // (empty: none). Saving to either replaces it without asking; any other entry of the same
    // name is another puzzle.
    std::string LoadedFrom;
    std::string SavedTo;

    friend bool operator==(const PlayState&, const PlayState&) = default;
};

// The grid holds the puzzle's known solution, and nothing is left to place: the game is won.
bool IsSolved(const PuzzleRecord& c);
// The number of puzzle letters (IsPuzzleLetter) in `text`.
int CountLetters(std::string_view text);
// Sorts in place, ascending by unsigned byte value.
void SortLetters(std::string& text);
// The letters of `square` in the cells `start` leaves empty ('.'), sorted: that puzzle's pool.
std::string PoolOf(const std::string& square, const std::string& start);
// The 2N words of `square` (N×N letters): the rows top to bottom, then the columns left to right.
std::vector<std::string> RowAndColumnWords(const std::string& square, int n);
// `grid` (N×N) with rows and columns exchanged.
std::string Transposed(const std::string& grid, int n);
// TransposedSolution := Solution with rows and columns exchanged (only while Solution has N×N).
void TransposeSolution(PlayState& state);
// Puts every placed letter back into the pool and restores the starting position; Score := 0.
void RestartPuzzle(PlayState& state);
// Deletes the first occurrence of `letter` from `pool`; false when there is none.
bool TakeLetter(std::string& pool, char letter);

}  // namespace quadlex
