#pragma once
// The state steps of the main window's creation: the random generator, the Medium word list,
// the puzzle file's place (from the dictionary's places) and the default puzzle.
#include "core/play/Context.h"
#include "core/play/Game.h"

namespace quadlex::startup {

void FormCreate(Game& g, Context& ctx);

}  // namespace quadlex::startup
