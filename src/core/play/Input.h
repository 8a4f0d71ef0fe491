#pragma once
// Keyboard and mouse play on the grid: the key sequence of a stroke (down, the grid's own
// navigation, press, up) and the three key handlers, which interpret keys into the letter moves
// of play/Move and tell their caller the move they made. A cell's letter is the puzzle's placed
// letter (Game::PlacedLetter); positions in the puzzle's strings are row × GridSize + column
// and are never used past the end of a string.
#include "core/play/Context.h"
#include "core/play/Game.h"
#include "core/play/Move.h"

namespace quadlex::input {

// One key event on the grid as the toolkit reports it.
struct KeyEvent {
    bool release = false;
    int key = 0;              // the toolkit's identifier of the key: which press a release ends
    bool autoRepeat = false;
    int code = 0;             // its virtual-key code (play/Keys.h); 0 for keys of no use here
    char ch = 0;              // the character a press types; 0: none
    bool extend = false;      // Shift held: navigation extends the selection
};

// The whole of a key event: a press runs key down, the grid's navigation for a key that key
// down leaves alone, and key press for the character; a release runs key up. A repeat or a
// release whose press the grid never received is ignored. True when the grid handled it;
// `did` gets the move the stroke made.
bool GridKeyEvent(Game& g, Context& ctx, const KeyEvent& event, Outcome& did);

Outcome GridKeyDown(Game& g, Context& ctx, int& key);   // may set key to 0 (swallowed)
Outcome GridKeyPress(Game& g, Context& ctx, char& ch);  // may set ch to 0 (swallowed) or upper-case it
void GridKeyUp(Game& g, Context& ctx, int key);

// The grid's own handling of a key that key down did not swallow.
void Navigate(Board& b, int code, bool extend);
// A click (or, with `extend`, a drag or Shift+click) on a cell.
void SelectCell(Game& g, int col, int row, bool extend);

void MoveNext(Board& b);
// The cursor's step after a letter or Space: the next cell that is no locked given
// (IsLockedGiven); arrow keys and Return still reach every cell.
void MoveNextOpen(Game& g);
void MovePrevious(Board& b);

}  // namespace quadlex::input
