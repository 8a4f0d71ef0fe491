#pragma once
// The completion check after every key release on the grid, the dictionary test of a full
// grid, and the hint button.
#include "core/play/Context.h"
#include "core/play/Game.h"

namespace quadlex::completion {

void CheckCompletion(Game& g, Context& ctx);
// Every row and every column of the grid, as it shows, is a word of the list.
bool AllWordsValid(const Game& g, Dictionary& dic);
void HintBrnClick(Game& g, Context& ctx);
void GiveHint(Game& g, Context& ctx);

}  // namespace quadlex::completion
