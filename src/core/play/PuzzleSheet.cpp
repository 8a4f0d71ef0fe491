/*
 * Builds the printable form of a puzzle from a copy put back to its start, so the caller's record
 * and the player's progress stay untouched. The solution is settled before the clues, because
 * clues are taken only when the sheet has one. A second function turns grid strings into cell
 * looks, comparing a grid with its start to mark the hints.
 */
#include "core/play/PuzzleSheet.h"

#include <algorithm>
#include <utility>

#include "core/common/Text.h"
#include "core/puzzle/PuzzleTexts.h"

namespace quadlex {

PuzzleSheet SheetOf(const PuzzleRecord& puzzle, const SquareClues& clues)
{
    PlayState start;
    start.CurrentCase = puzzle;
    start.CurrentCase.FillLetters = UpperCase(puzzle.FillLetters);
    RestartPuzzle(start);
    const PuzzleRecord& c = start.CurrentCase;

    PuzzleSheet sheet;
    sheet.Name = Shorten(c.Name);
    sheet.Size = c.Size;
    // The sign is tested first because a negative size squared would pass as a real one: -3 would
    // give 9 cells.
    const auto cells = static_cast<std::size_t>(c.Size > 0 ? c.Size * c.Size : 0);
    sheet.Start = c.GridLetters;
    // A short grid is filled up with empty cells and a long one is cut.
    sheet.Start.resize(cells, '.');
    sheet.Pool = c.FillLetters;
    // A solution of the wrong length (a hand-edited file) is no solution to show.
    if (c.Solution.size() == cells && CountLetters(c.Solution) == static_cast<int>(cells))
        sheet.Solution = c.Solution;
    sheet.SizeLine = GridSizeText(c.Size).Filled();
    sheet.DictionaryLine = DictionaryText(c.Dictionary).Filled();
    sheet.UniqueLine = UniqueText(c.Unique).Filled();
    sheet.LevelLine = LevelText(c.Level).Filled();
    const auto size = static_cast<std::size_t>(std::max(c.Size, 0));
    // Both lists must fit or neither is used: size 4 needs 4 across and 4 down.
    if (sheet.HasSolution() && clues.Across.size() == size && clues.Down.size() == size)
        for (const auto& [from, to] : {std::pair{&clues.Across, &sheet.Across}, {&clues.Down, &sheet.Down}})
            for (const Clue& clue : *from)
                to->push_back(clue.Text);
    return sheet;
}

std::vector<CellLook> SheetCells(const std::string& grid, const std::string& start, int size)
{
    const auto letterAt = [](const std::string& s, std::size_t p) {
        // Gives 0 past the end of the string or for a non-letter such as '.', so short strings
        // read as empty cells.
        return p < s.size() && IsPuzzleLetter(s[p]) ? s[p] : '\0';
    };
    std::vector<CellLook> cells;
    for (int p = 0; p < size * size; ++p) {
        CellLook look;
        look.letter = letterAt(grid, static_cast<std::size_t>(p));
        look.hint = letterAt(start, static_cast<std::size_t>(p)) != '\0';
        cells.push_back(look);
    }
    return cells;
}

}  // namespace quadlex
