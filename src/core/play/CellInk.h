#pragma once
// What a cell of the play grid looks like, apart from pixels: its letter, how the letter is
// inked, and whether the cell is a given, the current cell or selected. The grid widget paints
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

// How much the ink tells about the player's letters. The defaults judge every letter as it is
// typed; with judging off a player's letter is Plain until a check asks which are wrong.
struct InkRules {
    bool judgeAsTyped = true;
    bool checked = false;   // a check is showing: wrong letters are marked, right ones stay Plain

    friend bool operator==(const InkRules&, const InkRules&) = default;
};
// The ink of a cell judged `judged` by InkOf, under `rules`. A given keeps its judged ink in
// every mode: it is the puzzle's letter, so its ink gives nothing away.
Ink RuledInk(Ink judged, bool given, bool hasLetter, const InkRules& rules);

struct CellLook {
    char letter = 0;        // the character shown; 0 for an empty cell
    Ink ink = Ink::Plain;
    // A given: a cell holding the puzzle's starting letter or a letter a hint placed (a hint
    // cell stops being one when the player types over or removes its letter).
    bool hint = false;
    bool current = false;   // the current cell (the grid shows it while it has the focus)
    bool selected = false;  // inside the selected range

    bool Given() const { return hint && letter != 0; }
};
CellLook CellInk(const Game& game, int col, int row, const InkRules& rules = {});

// A given that play leaves as it is: the givens of a puzzle made at a difficulty level, and of
// every puzzle with "Lock given letters". Typing there changes nothing, and the cursor passes
// it by after a letter.
bool IsLockedGiven(const Game& game, int col, int row);

}  // namespace quadlex
