#pragma once
// What a cell of the play grid looks like, apart from pixels: its letter, how the letter is
// inked, and whether the cell is a hint, the current cell or selected. The grid widget paints
// from it; a printer or an accessible description can read the same.
#include <string>

#include "core/play/Board.h"
#include "core/play/Game.h"

namespace quadlex {

// How a cell's letter is inked: Plain without a known solution, else Right when it is the
// solution's letter at row × n + column, Wrong otherwise (an empty cell is Wrong, and shows
// nothing).
enum class Ink { Plain, Right, Wrong };
Ink InkOf(const Board& board, int col, int row, const std::string& solution, int n);

struct CellLook {
    char letter = 0;        // the character shown; 0 for an empty cell
    Ink ink = Ink::Plain;
    bool hint = false;      // one of the puzzle's hint cells
    bool current = false;   // the current cell (the grid shows it while it has the focus)
    bool selected = false;  // inside the selected range
};
CellLook CellInk(const Game& game, int col, int row);

}  // namespace quadlex
