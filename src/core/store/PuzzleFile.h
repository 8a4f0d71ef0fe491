#pragma once
// The puzzle file's record format: one section per puzzle, named by the puzzle, with the keys
// Size, FillLetters, GridLetters, Solution, Dictionary, Unique and Highscore, and Level for a
// puzzle made at a difficulty level (a section without it, or with a value that is no level,
// reads as no level). Reading checks a
// stored puzzle the way loading does; writing stores one in key order through the INI layer.
// The main window's load and save workflows (app/SaveLoad) use these.
#include <string>
#include <utility>
#include <vector>

#include "core/common/Message.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/store/IniFile.h"

namespace quadlex {

// Reads section `section` into `out` (Name := section; HintCount and InitialGrid from the stored
// grid). Returns an empty message when the puzzle may be loaded, otherwise the check's text,
// e.g. "Must be 9 Fill letters (...)+grid letters (...)", without the "Error in puzzle" prefix.
Message ReadPuzzleSection(const IniFile& file, const std::string& section, PuzzleRecord& out);

// Why loading would refuse `puzzle` as it would be stored (its hints are the letters of its
// grid), or an empty message. Saving asks the same, so nothing is written that can't be loaded.
Message PuzzleProblem(const PuzzleRecord& puzzle);

// The grid `puzzle` may be stored with: with a known solution of its size, the letters of its
// grid that contradict the solution are left off (read the way round, rows or columns, that
// keeps more of them); otherwise the grid as it is.
std::string StorableGrid(const PuzzleRecord& puzzle);

// The full message shown when `section` is refused: "Error in puzzle %1. Not loaded\r%2" with
// the section's name, shortened as every quoted stored value is, and the reason.
Message PuzzleLoadError(const std::string& section, const Message& reason);

// The keys of a puzzle section in key order, Size being `size`; Level last, only when the
// puzzle has one.
std::vector<std::pair<std::string, std::string>> PuzzleSectionEntries(const PuzzleRecord& puzzle, int size);

// Writes `puzzle` in `section` in key order (Size, FillLetters, GridLetters, Solution,
// Dictionary, Unique, Highscore, Level), Size being `size`, in one replacement of the file. A
// puzzle without a level empties a Level key the section holds, which would otherwise stay. False with
// the system's error text on a failed write; the file is then as it was.
bool WritePuzzleSection(IniFile& file, const std::string& section, const PuzzleRecord& puzzle,
                        int size, std::string& error);

// Makes `puzzle` the one the generator gives for `square` (Size×Size letters): the square its
// solution, its top-left letter the one hint, the other letters sorted into the pool. Size,
// name, word list, Unique rule and high score stay as they are.
void MakePuzzleOfSquare(PuzzleRecord& puzzle, const std::string& square);
// The same with the hints of `start` (the square's letters in some cells, '.' elsewhere), the
// letters of the other cells sorted into the pool.
void MakePuzzleOfSquare(PuzzleRecord& puzzle, const std::string& square, const std::string& start);

}  // namespace quadlex
