#pragma once
// PuzzleSheet: what a printed or exported puzzle shows, apart from pixels: the puzzle as it
// starts (the starting position's letters on the grid, every other letter in the pool, never
// what the player has placed since), its name and rules as the play page words them, and the
// solution when one is known. The page painter draws it; the window and the CLI both make it
// here, so a printout and an export of the same puzzle agree.
#include <string>
#include <vector>

#include "core/dictionary/Clues.h"
#include "core/play/CellInk.h"
#include "core/puzzle/PuzzleRecord.h"

namespace quadlex {

struct PuzzleSheet {
    std::string Name;       // quoted as labels quote it (Shorten)
    int Size = 0;
    std::string Start;      // Size × Size characters, '.' for an empty cell
    std::string Pool;       // the letters still to place, sorted
    std::string Solution;   // Size × Size letters, or empty when none is known
    std::string SizeLine, DictionaryLine, UniqueLine;
    std::string LevelLine;   // empty for a puzzle without a level
    // The clues that go under the grid, Across 1 to N and Down 1 to N; none: no clues.
    std::vector<std::string> Across, Down;

    bool HasSolution() const { return !Solution.empty(); }
    bool HasClues() const { return !Across.empty() || !Down.empty(); }
    friend bool operator==(const PuzzleSheet&, const PuzzleSheet&) = default;
};

// With `clues` of the puzzle's solution (CluesOf) they go on the sheet; clues of another size
// than the puzzle's, or of a puzzle without a known solution, do not.
PuzzleSheet SheetOf(const PuzzleRecord& puzzle, const SquareClues& clues = {});

// The cells of `grid` (Size × Size, row-major, '.' empty) as the painter reads them: every
// letter plain, the cells that hold a letter in `start` marked as hints.
std::vector<CellLook> SheetCells(const std::string& grid, const std::string& start, int size);

}  // namespace quadlex
