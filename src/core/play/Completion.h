#pragma once
// The completion check after every key release on the grid, the dictionary test of a full
// grid, and the hint button.
#include "core/play/Context.h"
#include "core/play/Game.h"
#include "core/play/Move.h"

namespace quadlex::completion {

void CheckCompletion(Game& g, Context& ctx);
// Every row and every column of the grid, as it shows, is a word of the list.
bool AllWordsValid(const Game& g, Dictionary& dic);
// A hint (play/Move's), then the completion check: the hint that places the last letter
// finishes the puzzle as a typed one would.
Outcome HintBrnClick(Game& g, Context& ctx);

}  // namespace quadlex::completion
